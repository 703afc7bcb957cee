/*
 * Holds a span as four optional parts read from a record and adds them up on demand, so that
 * callers deal with one duration and not with the parts.
 */
#pragma once

#include "connector/json/Record.h"
#include "framework/conditions/TimeUtils.h"

namespace Framewell {

/// A length of time. Each part may be missing, negative or beyond its unit's range.
class TimeSpanConfig {
public:
    [[nodiscard]] int Days() const { return m_days.value_or(0); }
    [[nodiscard]] int Hours() const { return m_hours.value_or(0); }
    [[nodiscard]] int Minutes() const { return m_minutes.value_or(0); }
    [[nodiscard]] int Seconds() const { return m_seconds.value_or(0); }

    [[nodiscard]] std::chrono::seconds ToTimeSpan() const
    {
        using namespace std::chrono;
        // Parts carry into each other and keep their signs: 25 hours and -30 minutes give 88200
        // seconds, which ToString writes as "1.00:30:00".
        return days(Days()) + hours(Hours()) + minutes(Minutes()) + seconds(Seconds());
    }

    [[nodiscard]] QString ToString() const { return TimeUtils::ToText(ToTimeSpan()); }

    TESSARO_FIELDS(Renamed("Days", m_days), Renamed("Hours", m_hours), Renamed("Minutes", m_minutes),
                   Renamed("Seconds", m_seconds))

private:
    std::optional<int> m_days;
    std::optional<int> m_hours;
    std::optional<int> m_minutes;
    std::optional<int> m_seconds;
};

} // namespace Framewell
