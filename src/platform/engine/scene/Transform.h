#pragma once

#include <QPointF>
#include <QQuickItem>

// Game logic counts y upward, places items by their centres and turns them counter-clockwise. This is the one place
// that converts to Qt's way. A move is added on top of what anchors and layouts decide, so any item can be moved.

namespace Engine {

/// How far the item has been moved from the place that its layout gives it.
[[nodiscard]] QPointF Offset(const QQuickItem* item);
void SetOffset(QQuickItem* item, QPointF offset);

/// The item's centre, seen from its parent's centre.
[[nodiscard]] QPointF LocalPosition(const QQuickItem* item);
void SetLocalPosition(QQuickItem* item, QPointF position);

/// The item's centre, seen from the canvas's centre.
[[nodiscard]] QPointF WorldPosition(const QQuickItem* item);
void SetWorldPosition(QQuickItem* item, QPointF position);

/// A point of the world as seen from the item's centre, and back.
[[nodiscard]] QPointF WorldToLocal(const QQuickItem* item, QPointF point);
[[nodiscard]] QPointF LocalToWorld(const QQuickItem* item, QPointF point);

/// A point of the window, in the world.
[[nodiscard]] QPointF WindowToWorld(QPointF point);
[[nodiscard]] QPointF WorldToWindow(QPointF point);

/// In degrees.
[[nodiscard]] qreal LocalRotation(const QQuickItem* item);
void SetLocalRotation(QQuickItem* item, qreal degrees);
[[nodiscard]] qreal WorldRotation(const QQuickItem* item);

/// A scale per axis about the centre, on top of the item's even `scale`.
[[nodiscard]] QPointF Stretch(const QQuickItem* item);
void SetStretch(QQuickItem* item, QPointF stretch);

/// Lets the layouts on and below the item place their children now instead of before the next drawing.
void LayOutNow(QQuickItem* item);

} // namespace Engine
