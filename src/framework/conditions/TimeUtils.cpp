/*
 * Compares times of day and turns dates and spans into text; ToIsoText and FromIsoText are a pair,
 * for storing a moment and reading it back.
 */
#include "framework/conditions/TimeUtils.h"

#include <stdexcept>

namespace Framewell {

using namespace std::chrono;

bool TimeUtils::IsTimeBetweenTwoTimes(QTime timeToCheck, QTime start, QTime end)
{
    if (start < end)
        return start <= timeToCheck && timeToCheck <= end;
    // From 22:00 to 06:00, 05:00 passes the first test, 23:30 the second and 12:00 neither. With
    // equal ends every time passes.
    return timeToCheck <= end || timeToCheck >= start;
}

bool TimeUtils::IsTimeBetweenTwoTimes(const QDateTime& timeToCheck, QTime start, QTime end)
{
    return IsTimeBetweenTwoTimes(timeToCheck.time(), start, end);
}

QString TimeUtils::ToText(milliseconds span)
{
    // The sign comes off first, because floor would take -1 hour to day -1 with 23 hours left
    // over.
    if (span < milliseconds::zero())
        return '-' + ToText(-span);
    const auto wholeDays = floor<days>(span);
    const QTime rest = QTime::fromMSecsSinceStartOfDay(int((span - wholeDays).count()));
    const QString clock = rest.toString(rest.msec() == 0 ? "HH:mm:ss" : "HH:mm:ss.zzz'0000'");
    return wholeDays == days::zero() ? clock : QString::number(wholeDays.count()) + '.' + clock;
}

QString TimeUtils::ToIsoText(const QDateTime& time)
{
    // Without a fixed offset the text of a local time would carry none.
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

QDateTime TimeUtils::FromIsoText(const QString& text)
{
    const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid())
        throw std::invalid_argument("Not a date and time: " + text.toStdString());
    return time.toLocalTime();
}

} // namespace Framewell
