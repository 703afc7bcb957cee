#include "gameserver/api/settings/CommonHelper.h"

#include "connector/messages/Utils.h"
#include "platform/engine/time/Clock.h"

#include <algorithm>

namespace Vantorra {

using namespace std::chrono;

namespace {

using Ticks = duration<qint64, std::ratio<1, 10'000'000>>;

constexpr days kFromYearOneTo1970{719'162};
constexpr int kDaysPerWeek = 7;

/// The time since 1970 as the local wall clock counts it.
milliseconds WallTime(const QDateTime& date)
{
    return milliseconds(date.toMSecsSinceEpoch()) + CommonHelper::GetLocalOffset(date);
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
    const auto elapsed = duration_cast<days>(WallTime(Engine::Clock::Now()) - WallTime(FromUnixTime(startDate)));
    return static_cast<int>(std::clamp<qint64>(elapsed.count() + 1, 1, kDaysPerWeek));
}

qint64 CommonHelper::ToTicks(const QDateTime& date)
{
    return Ticks(WallTime(date) + kFromYearOneTo1970).count();
}

QDateTime CommonHelper::FromTicks(qint64 ticks)
{
    const milliseconds wallTime = ceil<milliseconds>(Ticks(ticks) - kFromYearOneTo1970);
    const QDateTime reading = QDateTime::fromMSecsSinceEpoch(wallTime.count(), Qt::UTC);
    return {reading.date(), reading.time()};
}

} // namespace Vantorra
