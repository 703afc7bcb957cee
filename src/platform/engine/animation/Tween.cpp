/*
 * Keeps the list of playing timelines and moves them on by the frame's time. A new tween enters
 * the list at once; AdvanceAll adds to its elapsed time and seeks there. Stopping only sets flags,
 * and the next AdvanceAll drops the entry. A tween added to a sequence leaves the list the same
 * way and is then sought as a part.
 */
#include "platform/engine/animation/Tween.h"

#include "platform/engine/PerRun.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/animation/Timeline.h"

#include <algorithm>

namespace Engine {
namespace {

PerRun<std::vector<std::shared_ptr<Timeline>>> s_playing;

void Play(const std::shared_ptr<Timeline>& timeline)
{
    timeline->elapsed = Seconds::zero();
    timeline->isPlaying = true;
    s_playing->push_back(timeline);
}

void Stop(Timeline& timeline)
{
    timeline.isPlaying = false;
    // Seek refuses a killed timeline, so this also stops a tween that is part of a sequence.
    timeline.isKilled = true;
}

} // namespace

Tween::Tween(const QObject* target, Seconds duration, Begin begin)
    : m_timeline(std::make_shared<Timeline>())
{
    m_timeline->target = target;
    m_timeline->duration = duration;
    m_timeline->begin = std::move(begin);
    Play(m_timeline);
}

Tween& Tween::SetEase(Ease ease)
{
    m_timeline->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(Seconds delay)
{
    m_timeline->delay = delay;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type)
{
    m_timeline->loops = count == kForever ? kForever : std::max(count, 1);
    m_timeline->loopType = type;
    return *this;
}

Tween& Tween::OnComplete(Callback<> callback)
{
    m_timeline->onComplete = std::move(callback);
    return *this;
}

void Tween::Restart()
{
    if (!m_timeline)
        return;
    // Comes first, as Seek ignores a killed timeline and the rewind would not happen.
    m_timeline->isKilled = false;
    m_timeline->Seek(Seconds(-1));
    // A second entry would advance the timeline twice in a frame.
    std::erase(*s_playing, m_timeline);
    Play(m_timeline);
}

void Tween::Kill()
{
    if (m_timeline)
        Stop(*m_timeline);
}

void Tween::Complete()
{
    if (IsPlaying() && m_timeline->loops != kForever) {
        const auto timeline = m_timeline; // The completion may replace this handle.
        timeline->Seek(timeline->TotalDuration());
    }
}

bool Tween::IsPlaying() const
{
    return m_timeline && m_timeline->isPlaying && m_timeline->target;
}

void Tween::KillAll(const QObject* target)
{
    for (const auto& timeline : *s_playing) {
        if (timeline->isPlaying && timeline->target == target)
            Stop(*timeline);
    }
}

void Tween::AdvanceAll(Seconds elapsed)
{
    std::erase_if(*s_playing, [](const auto& timeline) { return !timeline->isPlaying || !timeline->target; });
    // Callbacks may start or restart tweens, which changes the list; the copy keeps the loop
    // valid, and new tweens wait for the next call.
    const auto snapshot = *s_playing;
    for (const auto& timeline : snapshot) {
        if (timeline->isPlaying)
            Shielded([&] { timeline->Seek(timeline->elapsed += elapsed); });
    }
}

Sequence::Sequence(const QObject* target)
    : Tween(target, Seconds::zero(), nullptr)
{
}

Sequence& Sequence::Append(const Tween& tween)
{
    m_timeline->lastAppendTime = Duration();
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween)
{
    return Insert(m_timeline->lastAppendTime, tween);
}

Sequence& Sequence::Insert(Seconds time, const Tween& tween)
{
    tween.m_timeline->isPlaying = false;
    auto& parts = m_timeline->parts;
    // Goes behind parts with the same start, which keeps them in the order they were added.
    parts.insert(std::ranges::upper_bound(parts, time, {}, &Timeline::Part::start), {time, tween.m_timeline});
    m_timeline->duration = std::max(Duration(), time + tween.m_timeline->TotalDuration());
    return *this;
}

Sequence& Sequence::AppendInterval(Seconds interval)
{
    // After a first tween of 2 seconds, an interval of 1 makes the append time 2 and the duration
    // 3: Join then starts at 2, Append at 3.
    m_timeline->lastAppendTime = Duration();
    m_timeline->duration += interval;
    return *this;
}

Sequence& Sequence::AppendCallback(Callback<> callback)
{
    // A tween without length is complete as soon as the sequence reaches it, which makes the call.
    return Append(Tween(m_timeline->target, Seconds::zero(), nullptr).OnComplete(std::move(callback)));
}

Seconds Sequence::Duration() const
{
    return m_timeline->duration;
}

} // namespace Engine
