#pragma once

#include <QDateTime>

#include <chrono>

namespace Framewell {

/// Times of day, and the texts of dates and spans.
class TimeUtils {
public:
    /// Both ends count. A window that does not end after its start runs over midnight.
    [[nodiscard]] static bool IsTimeBetweenTwoTimes(QTime timeToCheck, QTime start, QTime end);
    [[nodiscard]] static bool IsTimeBetweenTwoTimes(const QDateTime& timeToCheck, QTime start, QTime end);

    /// As in "1.02:03:04.5000000"; the days and the fraction only where there are any.
    [[nodiscard]] static QString ToText(std::chrono::milliseconds span);

    /// The local time with its offset from UTC.
    [[nodiscard]] static QString ToIsoText(const QDateTime& time);

    /// Throws std::invalid_argument for a text that is no date.
    [[nodiscard]] static QDateTime FromIsoText(const QString& text);
};

} // namespace Framewell
