#pragma once

#include <QDateTime>

#include <chrono>

namespace Vantorra {

/// The server's milliseconds since 1970 and the dates that the player sees, in the device's time zone.
class CommonHelper {
public:
    [[nodiscard]] static qint64 GetCurrentUnixTimeInMilliSeconds();

    [[nodiscard]] static QDateTime FromUnixTime(qint64 timestamp);
    [[nodiscard]] static qint64 ToUnixTime(const QDateTime& date);
    [[nodiscard]] static QDateTime TimestampInMilliSecondsToDateTime(qint64 timestamp)
    {
        return FromUnixTime(timestamp);
    }

    [[nodiscard]] static std::chrono::seconds GetLocalOffset(const QDateTime& date);
    [[nodiscard]] static QDateTime GetStartDate(const QDateTime& date);
    [[nodiscard]] static QDateTime GetEndDate(const QDateTime& date) { return GetStartDate(date); }

    /// The day, 1 to 7, of a week that began at that moment.
    [[nodiscard]] static int GetCurrentDay(qint64 startDate);

    /// How preferences keep a date: the local wall time in units of 100 ns since the year 1 began.
    [[nodiscard]] static qint64 ToTicks(const QDateTime& date);
    [[nodiscard]] static QDateTime FromTicks(qint64 ticks);
};

} // namespace Vantorra
