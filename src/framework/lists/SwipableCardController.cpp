/*
 * Filters the mouse events of its own item and turns them into a drag that moves and tilts the
 * card. A press only records the pointer, moves start and feed the drag, and a release or a lost
 * grab ends it. The sideways travel then decides between a spring back to the start pose and a
 * flight off the side, after which the card is reported and deactivated.
 */
#include "framework/lists/SwipableCardController.h"

#include "platform/engine/animation/Tweens.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transform.h"

#include <QLineF>

#include <cmath>

namespace Framewell {

using namespace Engine;

namespace {

constexpr qreal kDragThreshold = 10;
constexpr Seconds kReleaseDuration{0.5};

QPointF PointerOf(const QEvent* event)
{
    return WindowToWorld(static_cast<const QMouseEvent*>(event)->scenePosition());
}

} // namespace

void SwipableCardController::Awake()
{
    // An item accepts no mouse buttons by default, and would get no presses to filter.
    Item()->setAcceptedMouseButtons(Qt::LeftButton);
    Item()->installEventFilter(this);
}

bool SwipableCardController::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Taken even when disabled, so that the card beneath does not get it.
        m_pointer = PointerOf(event);
        event->accept();
        return true;
    case QEvent::MouseMove:
        OnPointerMoved(PointerOf(event));
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::UngrabMouse:
        // A release can be followed by an ungrab; clearing the flag here ends the drag just once.
        if (std::exchange(m_isDragging, false))
            OnEndDrag();
        return false;
    default:
        return false;
    }
}

void SwipableCardController::OnPointerMoved(QPointF pointer)
{
    if (m_discarded || !IsEnabled())
        return;
    // Until the threshold is reached, m_pointer stays at the press, so the first step covers the
    // whole way and the card catches up with the pointer.
    if (!m_isDragging && QLineF(m_pointer, pointer).length() >= kDragThreshold)
        OnBeginDrag(m_pointer);
    if (m_isDragging)
        OnDrag(pointer - std::exchange(m_pointer, pointer));
}

void SwipableCardController::OnBeginDrag(QPointF pointer)
{
    m_isDragging = true;
    // A card that is caught on its way back still belongs where it was going.
    if (!m_springBack.IsPlaying()) {
        m_dragStartPosition = LocalPosition(Item());
        m_dragStartRotation = LocalRotation(Item());
    }
    m_springBack.Kill();

    const QPointF grip = pointer - WorldPosition(Item());
    m_dragDistMultiplier = std::abs(grip.y());
    m_dragRotationMultiplier = grip.x() > 0 ? 1 : -1;
}

void SwipableCardController::OnDrag(QPointF step)
{
    SetLocalPosition(Item(), LocalPosition(Item()) + step);
    const qreal rotation = LocalRotation(Item());
    // The remainder folds the difference into -180 to 180, so 359 degrees against a start of 0
    // counts as 1.
    if (std::abs(std::remainder(rotation - m_dragStartRotation, 360)) >= m_discardMaxRotation)
        return;
    // The further from the item's position the grip is vertically, the stronger the tilt: gripped
    // 100 away on a card 400 high, a step of 20 at speed 0.6 turns it by 0.6 * 20 * 0.25 = 3
    // degrees.
    const qreal leverage = m_dragDistMultiplier / Item()->height();
    SetLocalRotation(Item(), rotation + m_discardRotateSpeed * m_dragRotationMultiplier * step.y() * leverage);
}

void SwipableCardController::OnEndDrag()
{
    const qreal travel = LocalPosition(Item()).x() - m_dragStartPosition.x();
    if (std::abs(travel) < m_discardOffsetX) {
        m_springBack = Sequence(Item())
                           .Append(Tweens::LocalMove(Item(), m_dragStartPosition, kReleaseDuration))
                           .Join(Tweens::Rotate(Item(), m_dragStartRotation, kReleaseDuration));
        return;
    }
    // Set before the flight, so that a new press cannot drag the card until OnEnable clears it.
    m_discarded = true;
    const qreal away = travel > 0 ? 2 * Item()->width() + Scene::Root()->width() : -2 * Item()->width();
    Tweens::LocalMoveX(Item(), away, kReleaseDuration).OnComplete({this, &SwipableCardController::OnFlownOff});
}

void SwipableCardController::OnFlownOff()
{
    onDiscarded(Item());
    SetActive(Item(), false);
}

} // namespace Framewell
