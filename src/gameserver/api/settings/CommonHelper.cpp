/*
 * Converts between milliseconds since 1970, QDateTime and ticks of the local wall clock. WallTime
 * adds the zone's offset to the UTC count and serves both the day count and ToTicks; FromTicks
 * goes the other way by reading the same digits as local time. Nothing here keeps state.
 */
#include "gameserver/api/settings/CommonHelper.h"

#include "connector/messages/Utils.h"
#include "framework/core/Numbers.h"
#include "platform/engine/time/Clock.h"

#include <algorithm>

namespace Vantorra {

using namespace std::chrono;
using namespace Framewell::Numbers;

namespace {

using Ticks = duration<qint64, std::ratio<1, 10'000'000>>;

constexpr days kFromYearOneTo1970{719'162};
constexpr int kDaysPerWeek = 7;

/// The time since 1970 as the local wall clock counts it. A date from the server may lie at the end of the range.
milliseconds WallTime(const QDateTime& date)
{
    const milliseconds offset = CommonHelper::GetLocalOffset(date);
    return milliseconds(SaturatingSum(date.toMSecsSinceEpoch(), qint64{offset.count()}));
}

} // namespace

qint64 CommonHelper::GetCurrentUnixTimeInMilliSeconds()
{
    return TessaroConnector::Utils::GetEpochTimestamp();
}

QDateTime CommonHelper::FromUnixTime(qint64 timestamp)
{
    return QDateTime::fromMSecsSinceEpoch(timestamp);
}

qint64 CommonHelper::ToUnixTime(const QDateTime& date)
{
    return date.toMSecsSinceEpoch();
}

seconds CommonHelper::GetLocalOffset(const QDateTime& date)
{
    return TessaroConnector::Utils::GetUtcOffset(date);
}

QDateTime CommonHelper::GetStartDate(const QDateTime& date)
{
    return date.addSecs(GetLocalOffset(date).count());
}

int CommonHelper::GetCurrentDay(qint64 startDate)
{
    // Counts whole 24-hour spans of wall time, not midnights: 2 days and 23 hours give 2 + 1 = 3.
    // A start in the future gives 1, and one 10 days ago gives 7.
    const milliseconds elapsed(
        SaturatingDifference(WallTime(Engine::Clock::Now()).count(), WallTime(FromUnixTime(startDate)).count()));
    return static_cast<int>(std::clamp<qint64>(duration_cast<days>(elapsed).count() + 1, 1, kDaysPerWeek));
}

qint64 CommonHelper::ToTicks(const QDateTime& date)
{
    return Ticks(WallTime(date) + kFromYearOneTo1970).count();
}

QDateTime CommonHelper::FromTicks(qint64 ticks)
{
    // Rounds part of a millisecond up: 15,000 ticks past 1970 become 2 ms.
    const milliseconds wallTime = ceil<milliseconds>(Ticks(ticks) - kFromYearOneTo1970);
    // UTC only splits the count into date and time without applying an offset; the returned value
    // takes those digits as local time.
    const QDateTime reading = QDateTime::fromMSecsSinceEpoch(wallTime.count(), Qt::UTC);
    return {reading.date(), reading.time()};
}

} // namespace Vantorra
