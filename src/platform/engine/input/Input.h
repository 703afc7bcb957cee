#pragma once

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

    [[nodiscard]] bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// The fingers and the back key as of this frame, whichever item lies under them. The mouse is a finger, and Escape
/// is the back key.
namespace Input {

/// In the order they came down. However short a touch is, it begins in one frame and ends in a later one.
[[nodiscard]] std::span<const Touch> Touches();

/// Without it, a finger that comes down beside another is not reported.
void SetMultiTouchEnabled(bool isEnabled);

/// Whether the back key went down for this frame.
[[nodiscard]] bool IsBackPressed();

/// Hides this frame's back key from the behaviours that come later.
void ConsumeBackKey();

/// For Stage.
void ListenTo(QWindow& window);

/// For RunFrame.
void BeginFrame();

} // namespace Input
} // namespace Engine
