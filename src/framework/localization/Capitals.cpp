/*
 * Gives a text in capitals, or as it came if the shielded conversion does not finish.
 */
#include "framework/localization/Capitals.h"

#include "framework/localization/LocalizationManager.h"
#include "platform/engine/Shielded.h"

namespace Framewell {

QString Capitals::of(const QString& text) const
{
    QString capitals = text;
    Engine::Shielded([&] { capitals = LocalizationManager::ToUpper(text); });
    return capitals;
}

} // namespace Framewell
