/*
 * Turns a moment in time into what a tween or sequence shows then. Seek tells apart the time
 * before the delay, within a loop and at the end; Show calls the tween's own function and then
 * seeks the parts, so sequences can nest. The last shown time and loop are remembered, as the
 * direction of play follows from them.
 */
#include "platform/engine/animation/Timeline.h"

#include <limits>
#include <ranges>
#include <utility>

namespace Engine {
namespace {

constexpr Seconds kBeforeStart{-1};

} // namespace

Seconds Timeline::TotalDuration() const
{
    return loops == Tween::kForever ? Seconds(std::numeric_limits<double>::infinity()) : delay + duration * loops;
}

void Timeline::Seek(Seconds time)
{
    if (!target || isKilled)
        return;
    if (time + kRoundingSlack < delay) {
        Rewind();
        return;
    }
    if (time + kRoundingSlack < TotalDuration()) {
        m_isComplete = false;
        const Seconds played = std::max(time - delay, Seconds::zero());
        // With delay 1, duration 2 and 3 loops, time 4.5 gives played 3.5, loop 1 and 1.5 within
        // it; a yoyo then shows 0.5.
        const int loop = duration > Seconds::zero() ? int(played / duration) : 0;
        ShowLoop(loop, played - duration * loop);
        return;
    }
    if (std::exchange(m_isComplete, true))
        return;
    ShowLoop(loops - 1, duration);
    // Cleared before the callback, which may restart the timeline.
    isPlaying = false;
    if (!isKilled)
        onComplete();
}

void Timeline::ShowLoop(int loop, Seconds timeInLoop)
{
    const auto isBackwards = [this](int index) { return loopType == LoopType::Yoyo && index % 2 == 1; };
    if (loop > m_loop) {
        // Shows the end of the loop being left, which a long frame may have jumped over.
        Show(isBackwards(m_loop) ? Seconds::zero() : duration);
        if (loopType == LoopType::Restart)
            Rewind();
    }
    m_loop = loop;
    Show(isBackwards(loop) ? duration - timeInLoop : timeInLoop);
}

void Timeline::Show(Seconds time)
{
    const bool isForwards = !m_shownTime || time >= *m_shownTime;
    m_shownTime = time;
    if (begin) {
        // Kept after a rewind, so a replay uses the start value read the first time.
        if (!m_show)
            m_show = begin();
        m_show(ease.valueForProgress(duration > Seconds::zero() ? time / duration : 1));
    }
    // Where two parts move the same value, the one that lies ahead in the direction of play has the last word.
    for (size_t step = 0; step < parts.size() && !isKilled; ++step) {
        const Part part = parts[isForwards ? step : parts.size() - 1 - step];
        part.timeline->Seek(time - part.start);
    }
}

void Timeline::Rewind()
{
    if (!std::exchange(m_shownTime, std::nullopt))
        return;
    m_isComplete = false;
    m_loop = 0;
    if (m_show)
        m_show(0);
    // Backwards, so that the earliest part's start value is written last.
    for (const Part& part : parts | std::views::reverse)
        part.timeline->Seek(kBeforeStart);
}

} // namespace Engine
