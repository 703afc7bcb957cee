#pragma once

#include "framework/conditions/TimeSpanConfig.h"

#include <QObject>

namespace Framewell {

/// When the next attempt at something is due. Its progress is kept in the preferences, under its key.
class RetryConfig {
    Q_GADGET

public:
    /// `Custom` waits each interval once; `Recurring` waits the first one up to "MaxRetries" times.
    enum class RetryType { Custom, Recurring };
    Q_ENUM(RetryType)

    [[nodiscard]] RetryType Type() const;

    [[nodiscard]] bool IsTimeToRetry() const;
    [[nodiscard]] bool IsTimeToRetryLimited() const;
    [[nodiscard]] bool IsTimeToRetryRecurring() const;

    /// -1 before the first attempt.
    [[nodiscard]] int GetIntervalIndex() const;

    /// Throws for a stored time that cannot be read, and for an interval that the rule does not have.
    [[nodiscard]] bool HasExceededTimeAtInterval(int interval) const;

    /// Notes that an attempt was made now.
    void ScheduleNextRetryTime() const;

    void ListFields(TessaroConnector::FieldList& fields);

private:
    [[nodiscard]] QString IndexKey() const { return m_key + "Interval"; }

    QString m_key;
    TessaroConnector::OptionalText m_typeStr;
    TessaroConnector::List<TimeSpanConfig> m_intervals;
    int m_maxRetries = 0;
};

} // namespace Framewell
