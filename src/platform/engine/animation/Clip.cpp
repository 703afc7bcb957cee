/*
 * Computes animated values from keyed tracks and writes them to items. A clip turns its time into
 * the time to show and passes it to its tracks; each track finds the surrounding keys, eases
 * between them and mixes the result into the item's present value.
 */
#include "platform/engine/animation/Clip.h"

#include "platform/engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Seconds ClipTrack::Length() const
{
    return Seconds(m_times.isEmpty() ? 0 : m_times.last());
}

void ClipTrack::Sample(Seconds time, qreal weight) const
{
    if (!m_target || m_times.isEmpty() || m_times.size() != m_values.size()) {
        qWarning("The track of \"%s\" needs a target and one value for each time", qPrintable(m_property));
        return;
    }
    // A present value of 10 and a key value of 20 at weight 0.25 give 12.5. As the item's value is
    // the starting point, a clip that blends in must be sampled after the one it blends over.
    Write(std::lerp(Read(), ValueAt(time.count()), weight));
}

qreal ClipTrack::ValueAt(qreal time) const
{
    // The times must ascend. This finds the first key later than `time`, so the divisor below
    // stays above zero even when two keys share a time.
    const qsizetype next = std::ranges::upper_bound(m_times, time) - m_times.begin();
    if (next == 0)
        return m_values.first();
    if (next == m_times.size())
        return m_values.last();
    const qreal progress = (time - m_times[next - 1]) / (m_times[next] - m_times[next - 1]);
    const QEasingCurve curve(static_cast<QEasingCurve::Type>(m_easing));
    // With times 0 and 0.2, values 0.8 and 1 and the default easing, time 0.1 is progress 0.5,
    // eased to 0.75, which gives 0.95.
    return std::lerp(m_values[next - 1], m_values[next], curve.valueForProgress(progress));
}

qreal ClipTrack::Read() const
{
    if (m_property == "offsetX")
        return Offset(m_target).x();
    if (m_property == "offsetY")
        return Offset(m_target).y();
    return m_target->property(m_property.toLatin1()).toReal();
}

void ClipTrack::Write(qreal value) const
{
    // The other axis is read back and kept, so separate tracks can move one item along x and y.
    if (m_property == "offsetX")
        SetOffset(m_target, {value, Offset(m_target).y()});
    else if (m_property == "offsetY")
        SetOffset(m_target, {Offset(m_target).x(), value});
    else if (!m_target->setProperty(m_property.toLatin1(), value))
        qWarning("A track cannot set \"%s\"", qPrintable(m_property));
}

Seconds Clip::Length() const
{
    // The longest track decides; shorter ones hold their last value until then.
    Seconds length{};
    for (const ClipTrack* track : m_tracks)
        length = std::max(length, track->Length());
    return length;
}

void Clip::Sample(qreal weight) const
{
    // At 2.5 s a looping clip of 1 s shows 0.5 s. A zero length is left out because the remainder
    // would not be a number.
    const bool wraps = loops && Length() > Seconds::zero();
    const Seconds shown = wraps ? Seconds(std::fmod(time.count(), Length().count())) : time;
    for (const ClipTrack* track : m_tracks)
        track->Sample(shown, weight);
}

} // namespace Engine
