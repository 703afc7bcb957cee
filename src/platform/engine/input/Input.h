#pragma once

#include "platform/engine/time/Clock.h"

#include <QPointF>
#include <QWindow>

#include <span>
#include <vector>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in this frame. Positions are in the world.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    QPointF position;

    /// Every point that the finger passed since the last frame, ending with `position`.
    std::vector<QPointF> path;

    /// Whether an item took the finger when it came down: a button, a list, or a layer that keeps touches from what
    /// lies beneath it, such as a popup or a sheet. What reads the fingers for the ground beneath every item, as the
    /// board does, leaves such a finger alone.
    bool isTaken = false;

    [[nodiscard]] bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// The fingers and the back key as of this frame, whichever item lies under them. The mouse is a finger, and Escape
/// is the back key.
namespace Input {

/// The longest time from a finger's lift to the next finger coming down that still makes a double tap.
inline constexpr Seconds kDoubleTapTime{0.3};

/// In the order they came down. However short a touch is, it begins in one frame and ends in a later one.
[[nodiscard]] std::span<const Touch> Touches();

/// Without it, a finger that comes down beside another is not reported.
void SetMultiTouchEnabled(bool isEnabled);

/// Whether the back key went down for this frame.
[[nodiscard]] bool IsBackPressed();

/// Hides this frame's back key from the behaviours that come later.
void ConsumeBackKey();

/// What the screen shows is changing, so the taps of this moment belong to what was there before: a finger that
/// comes down before the end of this frame, or within a double tap of the last finger's lift, reaches no item and is
/// not among the touches, from its coming down until it lifts. A second tap thus never lands on what the first one
/// opened or closed.
void HoldTaps();
/// The same for something that comes in over what was there for that long, as a popup does: no finger that comes
/// down before it has come in reaches an item.
void HoldTapsFor(Seconds duration);
[[nodiscard]] bool IsHoldingTaps();

/// For Stage.
void ListenTo(QWindow& window);

/// For Stage's window, once it has given an event to the items: notes which of the fingers that came down they took.
void NoteDelivered(const QEvent& event);

/// For RunFrame.
void BeginFrame();

} // namespace Input
} // namespace Engine
