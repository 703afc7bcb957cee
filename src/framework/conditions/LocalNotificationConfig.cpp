/*
 * Reads a notification's settings from JSON and derives from them whether it fires and when. Both
 * answers depend on the offset mode, which is kept as text and parsed at each use.
 */
#include "framework/conditions/LocalNotificationConfig.h"

#include "framework/core/Debug.h"
#include "framework/core/Extensions.h"
#include "platform/engine/time/Clock.h"

namespace Framewell {

void LocalNotificationConfig::ListFields(TessaroConnector::FieldList& fields)
{
    using TessaroConnector::Fields::Renamed;
    fields.Add(Renamed("FireOffsetMode", m_fireOffsetModeStr));
    fields.Add(Renamed("Enabled", m_enabled));
    fields.Add(Renamed("FireOffset", m_fireOffset));
}

LocalNotificationConfig::OffsetMode LocalNotificationConfig::FireOffsetMode() const
{
    return EnumHelper::EnumFromString(m_fireOffsetModeStr, OffsetMode::Undefined, true);
}

bool LocalNotificationConfig::IsEnabled() const
{
    // Checked first, so an invalid mode is logged even for a notification that is switched off.
    if (FireOffsetMode() == OffsetMode::Undefined) {
        Debug::LogError("[LocalNotificationConfig] FireOffsetMode is not set to a valid value");
        return false;
    }
    // Both the switch and the offset must be present in the JSON; either one missing means not
    // enabled.
    return m_enabled && m_enabled->IsEnabledAndHasMetConditions() && m_fireOffset;
}

QDateTime LocalNotificationConfig::GetFireDate() const
{
    QDateTime now = Engine::Clock::Now();
    if (FireOffsetMode() == OffsetMode::Undefined)
        return now;
    // With Midnight, an offset of 9 hours asked for at 22:15 on the 3rd gives 09:00 on the 4th.
    // With AppClose it counts from the moment of this call, giving 07:15 on the 4th.
    const QDateTime start = FireOffsetMode() == OffsetMode::Midnight ? now.date().addDays(1).startOfDay() : now;
    return start.addDuration(m_fireOffset.value_or(TimeSpanConfig()).ToTimeSpan());
}

} // namespace Framewell
