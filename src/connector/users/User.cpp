#include "connector/users/User.h"

namespace TessaroConnector {

OptionalText User::usernameStripped() const
{
    OptionalText stripped = username;
    if (stripped)
        stripped->remove('\r').remove('\n');
    return stripped;
}

QString User::GetTag() const
{
    return '#' + userNameDigitTag.value_or("0000");
}

QString User::CacheIdentifier() const
{
    return QString::number(userId);
}

} // namespace TessaroConnector
