/*
 * Builds tweens from a way to read and a way to write one property of an item. Towards joins the
 * two into the function that a timeline calls when it first shows something: it reads the start
 * value then and returns a second function, which writes the mix of start and end for a progress.
 * PunchScale and Value bring functions of their own, since one ends where it began and the other
 * reads no start.
 */
#include "platform/engine/animation/Tweens.h"

#include "platform/engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Tweens {
namespace {

template <class T>
T Mix(const T& from, const T& to, qreal progress)
{
    // From 10 to 20, progress 0.25 gives 12.5; an ease that overshoots gives values beyond the
    // ends.
    return from * (1 - progress) + to * progress;
}

QColor Mix(const QColor& from, const QColor& to, qreal progress)
{
    // Overshooting eases would leave the range from 0 to 1 that fromRgbF takes.
    const auto mix = [progress](float a, float b) { return float(std::clamp(Mix<qreal>(a, b, progress), 0.0, 1.0)); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
                            mix(from.alphaF(), to.alphaF()));
}

template <class T, class Get, class Set>
Tween Towards(QQuickItem* item, T end, Seconds duration, Get get, Set set)
{
    const auto begin = [=] {
        // std::invoke lets get be a free function, a lambda or a member function; T gives both
        // ends the one type that Mix needs.
        return [=, start = T(std::invoke(get, item))](qreal progress) {
            std::invoke(set, item, Mix(start, end, progress));
        };
    };
    return {item, duration, begin};
}

} // namespace

Tween Move(QQuickItem* item, QPointF worldPosition, Seconds duration)
{
    return Towards(item, worldPosition, duration, WorldPosition, SetWorldPosition);
}

Tween LocalMove(QQuickItem* item, QPointF position, Seconds duration)
{
    return Towards(item, position, duration, LocalPosition, SetLocalPosition);
}

Tween LocalMoveX(QQuickItem* item, qreal x, Seconds duration)
{
    const auto get = [](QQuickItem* moved) { return LocalPosition(moved).x(); };
    // Reads y anew at each step, so that a tween of y can run at the same time.
    const auto set = [](QQuickItem* moved, qreal to) { SetLocalPosition(moved, {to, LocalPosition(moved).y()}); };
    return Towards(item, x, duration, get, set);
}

Tween LocalMoveY(QQuickItem* item, qreal y, Seconds duration)
{
    const auto get = [](QQuickItem* moved) { return LocalPosition(moved).y(); };
    const auto set = [](QQuickItem* moved, qreal to) { SetLocalPosition(moved, {LocalPosition(moved).x(), to}); };
    return Towards(item, y, duration, get, set);
}

Tween Shift(QQuickItem* item, QPointF offset, Seconds duration)
{
    return Towards(item, offset, duration, Offset, SetOffset);
}

Tween Scale(QQuickItem* item, qreal scale, Seconds duration)
{
    return Towards(item, scale, duration, &QQuickItem::scale, &QQuickItem::setScale);
}

Tween StretchTo(QQuickItem* item, QPointF stretch, Seconds duration)
{
    return Towards(item, stretch, duration, Stretch, SetStretch);
}

Tween Resize(QQuickItem* item, QSizeF size, Seconds duration)
{
    return Towards(item, size, duration, &QQuickItem::size, &QQuickItem::setSize);
}

Tween Rotate(QQuickItem* item, qreal degrees, Seconds duration)
{
    return Towards(item, degrees, duration, LocalRotation, SetLocalRotation);
}

Tween Fade(QQuickItem* item, qreal opacity, Seconds duration)
{
    return Towards(item, opacity, duration, &QQuickItem::opacity, &QQuickItem::setOpacity);
}

Tween Tint(QQuickItem* item, const QColor& color, Seconds duration)
{
    const auto get = [](QQuickItem* tinted) { return tinted->property("color").value<QColor>(); };
    const auto set = [](QQuickItem* tinted, const QColor& to) { tinted->setProperty("color", to); };
    return Towards(item, color, duration, get, set);
}

Tween PunchScale(QQuickItem* item, qreal strength, Seconds duration, int vibrationsPerSecond)
{
    // Half waves of the sine, a whole number of them so that it ends at zero: 10 a second over 0.3
    // seconds make 3.
    const qreal swings = std::max(2.0, std::round(vibrationsPerSecond * duration.count()));
    const auto begin = [=] {
        return [=, rest = item->scale()](qreal progress) {
            item->setScale(rest + strength * (1 - progress) * std::sin(progress * swings * std::numbers::pi));
        };
    };
    // The formula already dies down; the default ease would also crowd the swings towards the
    // start.
    return Tween(item, duration, begin).SetEase(Ease::Linear);
}

Tween Value(const QObject* target, qreal from, qreal to, Seconds duration, std::function<void(qreal)> show)
{
    // The target only bounds the tween's life; nothing is read from it.
    return {target, duration, [=] { return [=](qreal progress) { show(Mix(from, to, progress)); }; }};
}

} // namespace Engine::Tweens
