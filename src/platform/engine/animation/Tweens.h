#pragma once

#include "platform/engine/animation/Tween.h"

#include <QColor>
#include <QQuickItem>

/// The tweens that game logic uses. Positions and angles are those of Transform.h.
namespace Engine::Tweens {

Tween Move(QQuickItem* item, QPointF worldPosition, Seconds duration);
Tween LocalMove(QQuickItem* item, QPointF position, Seconds duration);
Tween LocalMoveX(QQuickItem* item, qreal x, Seconds duration);
Tween LocalMoveY(QQuickItem* item, qreal y, Seconds duration);

/// Moves the item to this distance from its laid-out place.
Tween Shift(QQuickItem* item, QPointF offset, Seconds duration);

Tween Scale(QQuickItem* item, qreal scale, Seconds duration);
Tween StretchTo(QQuickItem* item, QPointF stretch, Seconds duration);
Tween Resize(QQuickItem* item, QSizeF size, Seconds duration);
Tween Rotate(QQuickItem* item, qreal degrees, Seconds duration);
Tween Fade(QQuickItem* item, qreal opacity, Seconds duration);

/// Changes the item's `color` property.
Tween Tint(QQuickItem* item, const QColor& color, Seconds duration);

/// Lets the scale swing by `strength` and die down to where it was.
Tween PunchScale(QQuickItem* item, qreal strength, Seconds duration, int vibrationsPerSecond = 10);

/// Hands every value between `from` and `to` to the function, for as long as `target` lives.
Tween Value(const QObject* target, qreal from, qreal to, Seconds duration, std::function<void(qreal)> show);

} // namespace Engine::Tweens
