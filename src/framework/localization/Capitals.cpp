#include "framework/localization/Capitals.h"

#include "framework/localization/LocalizationManager.h"

namespace Framewell {

QString Capitals::of(const QString& text) const
{
    return LocalizationManager::ToUpper(text);
}

} // namespace Framewell
