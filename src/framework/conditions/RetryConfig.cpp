/*
 * Decides whether another attempt at something is due, from a rule read through ListFields and
 * from progress kept in the preferences. ScheduleNextRetryTime stores the time of the attempt and
 * raises the index; IsTimeToRetry reads both back. A caller therefore has to call
 * ScheduleNextRetryTime after each attempt, or the same attempt stays due.
 */
#include "framework/conditions/RetryConfig.h"

#include "framework/core/Extensions.h"
#include "framework/core/Numbers.h"
#include "platform/engine/time/Clock.h"
#include "platform/native/Preferences.h"

namespace Framewell {

using Platform::Preferences;

namespace {
constexpr int kNoAttemptYet = -1;
}

void RetryConfig::ListFields(TessaroConnector::FieldList& fields)
{
    using TessaroConnector::Fields::Renamed;
    fields.Add(Renamed("Key", m_key));
    fields.Add(Renamed("Type", m_typeStr));
    fields.Add(Renamed("Intervals", m_intervals));
    fields.Add(Renamed("MaxRetries", m_maxRetries));
}

RetryConfig::RetryType RetryConfig::Type() const
{
    return EnumHelper::EnumFromString(m_typeStr, RetryType::Custom, true);
}

bool RetryConfig::IsTimeToRetry() const
{
    return Type() == RetryType::Custom ? IsTimeToRetryLimited() : IsTimeToRetryRecurring();
}

bool RetryConfig::IsTimeToRetryLimited() const
{
    const int index = GetIntervalIndex();
    // With two intervals the index goes -1, 0, 1, 2: one attempt at once, one after each interval,
    // then none, as 2 is past the list.
    return index == kNoAttemptYet
        || (index >= 0 && index < std::ssize(m_intervals) && HasExceededTimeAtInterval(index));
}

bool RetryConfig::IsTimeToRetryRecurring() const
{
    const int index = GetIntervalIndex();
    // "MaxRetries" does not count the first attempt: 3 allows indexes 0, 1 and 2, so four attempts
    // in all.
    return index == kNoAttemptYet || (index < m_maxRetries && HasExceededTimeAtInterval(0));
}

int RetryConfig::GetIntervalIndex() const
{
    return Preferences::Get().GetInt(IndexKey(), kNoAttemptYet);
}

bool RetryConfig::HasExceededTimeAtInterval(int interval) const
{
    if (!Preferences::Get().HasKey(m_key))
        return true;
    const QDateTime lastAttempt = TimeUtils::FromIsoText(Preferences::Get().GetString(m_key));
    return Engine::Clock::Now() >= lastAttempt.addDuration(m_intervals[size_t(interval)].ToTimeSpan());
}

void RetryConfig::ScheduleNextRetryTime() const
{
    Preferences::Get().SetString(m_key, TimeUtils::ToIsoText(Engine::Clock::Now()));
    // The first call turns -1 into 0. Saturating keeps a huge stored index from wrapping round to
    // a negative one.
    Preferences::Get().SetInt(IndexKey(), Numbers::SaturatingSum(GetIntervalIndex(), 1));
}

} // namespace Framewell
