#pragma once

#include <QDateTime>

#include <chrono>

namespace Engine {

using Seconds = std::chrono::duration<double>;

/// Summed frame times miss round figures by less than this.
inline constexpr Seconds kRoundingSlack{1e-7};

/// The one clock behind frames, routines, timed calls, tweens and the date. Game logic reads no other.
namespace Clock {

/// The time since the app started, as of this frame.
[[nodiscard]] Seconds Time();

/// The time between the last frame and this one.
[[nodiscard]] Seconds DeltaTime();
[[nodiscard]] qint64 FrameCount();

/// Whether a moment on the scale of Time() has come.
[[nodiscard]] bool HasReached(Seconds time);

/// The date and time, in the device's time zone.
[[nodiscard]] QDateTime Now();

[[nodiscard]] int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Detaches Now() from the system's clock: it reads `now` and from here on moves only with the frames.
void SetVirtualNow(const QDateTime& now);

/// Begins a frame. For RunFrame.
void Advance(Seconds elapsed);

} // namespace Clock
} // namespace Engine
