/*
 * Keeps a clock that moves only when Advance is called, so Time() holds still between two calls.
 * Now() follows the system clock until SetVirtualNow is called, and from then on is derived from
 * the summed frame time.
 */
#include "platform/engine/time/Clock.h"

#include "platform/engine/PerRun.h"

#include <optional>

namespace Engine::Clock {
namespace {

struct State {
    Seconds time{};
    Seconds deltaTime{};
    qint64 frameCount = 0;
    int targetFrameRate = 30;
    std::optional<qint64> virtualStart; ///< Unix milliseconds at Time() zero.
};
PerRun<State> s_state;

qint64 TimeInMilliseconds()
{
    return std::chrono::round<std::chrono::milliseconds>(s_state->time).count();
}

} // namespace

Seconds Time()
{
    return s_state->time;
}

Seconds DeltaTime()
{
    return s_state->deltaTime;
}

qint64 FrameCount()
{
    return s_state->frameCount;
}

bool HasReached(Seconds time)
{
    // Summing thirty steps of 1/30 s can land just below 1 s; the slack still counts 1 s as
    // reached.
    return s_state->time + kRoundingSlack >= time;
}

QDateTime Now()
{
    if (!s_state->virtualStart)
        return QDateTime::currentDateTime();
    return QDateTime::fromMSecsSinceEpoch(*s_state->virtualStart + TimeInMilliseconds());
}

int TargetFrameRate()
{
    return s_state->targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond)
{
    s_state->targetFrameRate = framesPerSecond;
}

void SetVirtualNow(const QDateTime& now)
{
    // Stored relative to Time() zero: 5 s into the run, a date of 100000 ms is kept as 95000.
    s_state->virtualStart = now.toMSecsSinceEpoch() - TimeInMilliseconds();
}

void Advance(Seconds elapsed)
{
    s_state->time += elapsed;
    s_state->deltaTime = elapsed;
    ++s_state->frameCount;
}

} // namespace Engine::Clock
