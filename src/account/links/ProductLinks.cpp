/*
 * Answers each address from the environment's parameters, looked up anew on every call, with a
 * built-in default for a missing key.
 */
#include "account/links/ProductLinks.h"

#include "connector/environment/Environment.h"

namespace Vorlex {
namespace {

QString Parameter(const char* key, const QString& fallback)
{
    // Only a missing value gives way to the fallback; a key set to empty text returns that empty
    // text.
    return TessaroConnector::Environment::GetParameterValue(key).value_or(fallback);
}

} // namespace

QString ProductLinks::HomePage()
{
    return Parameter("homePageURL", "https://www.vorlex.app/");
}

QString ProductLinks::SocialPage()
{
    return Parameter("socialPageURL", "https://www.facebook.com/vorlexgame");
}

QString ProductLinks::TwitterPage()
{
    return Parameter("twitterPageURL", "https://twitter.com/vorlexgame");
}

QString ProductLinks::StorePage()
{
    return Parameter("storePageURL", "market://details?id=app.vorlex");
}

QString ProductLinks::BookPage()
{
    // Falls back through HomePage(), so a configured homePageURL moves this page as well.
    return Parameter("bookPageURL", HomePage());
}

QString ProductLinks::SupportMail()
{
    return Parameter("supportMail", "support@vorlex.app");
}

QString ProductLinks::SharePicture()
{
    return Parameter("sharePictureURL", "https://www.vorlex.app/img/share.png");
}

QString ProductLinks::AchievementIconHost()
{
    // Has no slash at the end, because ShareAchievementUnlocked appends a path that begins with
    // one.
    return Parameter("achievementIconHost", "https://www.vorlex.app");
}

QString ProductLinks::StagingSocialAppId()
{
    return Parameter("stagingSocialAppId", "");
}

} // namespace Vorlex
