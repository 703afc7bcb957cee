/*
 * Turns each notch of a wheel without phases into a flick, at a speed from which the Flickable's
 * own deceleration brings it to rest after the wanted distance.
 */
#include "platform/engine/controls/WheelScroller.h"

#include <cmath>

namespace Engine {
namespace {

constexpr qreal kDistancePerNotch = 160;

} // namespace

bool WheelScroller::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        m_target.reset();
    if (event->type() != QEvent::Wheel || !Item()->property("interactive").toBool())
        return false;

    // A touchpad's gesture has phases, and the Flickable follows those well.
    const auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->phase() != Qt::NoScrollPhase || wheel->angleDelta().y() == 0)
        return false;
    GlideBy(-kDistancePerNotch * wheel->angleDelta().y() / qreal{QWheelEvent::DefaultDeltasPerStep});
    event->accept();
    return true;
}

void WheelScroller::GlideBy(qreal distance)
{
    const qreal position = Item()->property("contentY").toReal();
    // Only a glide still running the same way passes on its remainder: 100 left of one and a new
    // 160 make 260.
    if (m_target && Item()->property("flicking").toBool() && (*m_target - position) * distance > 0)
        distance += *m_target - position;
    m_target = position + distance;

    // Follows v² = 2ad: a deceleration of 1500 over 160 needs about 693. A positive flick velocity
    // lowers contentY, hence the opposite sign.
    const qreal speed = std::sqrt(2 * Item()->property("flickDeceleration").toReal() * std::abs(distance));
    QMetaObject::invokeMethod(Item(), "flick", Q_ARG(qreal, 0), Q_ARG(qreal, std::copysign(speed, -distance)));
}

} // namespace Engine
