#pragma once

#include "platform/engine/animation/Tween.h"
#include "platform/engine/scene/Behaviour.h"

namespace Framewell {

/// Lets its item follow a drag and tilt, and then spring back or fly off sideways. It works on any item.
class SwipableCardController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal discardOffsetX MEMBER m_discardOffsetX)
    Q_PROPERTY(qreal discardRotateSpeed MEMBER m_discardRotateSpeed)
    Q_PROPERTY(qreal discardMaxRotation MEMBER m_discardMaxRotation)

public:
    /// Gets the card when that has flown off, just before it is deactivated. The card stays where it flew.
    Engine::Callback<QQuickItem*> onDiscarded;

protected:
    void Awake() override;
    void OnEnable() override { m_discarded = false; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Points and steps of the world.
    void OnPointerMoved(QPointF pointer);
    void OnBeginDrag(QPointF pointer);
    void OnDrag(QPointF step);
    void OnEndDrag();
    void OnFlownOff();

    qreal m_discardOffsetX = 120;
    qreal m_discardRotateSpeed = 0.6;
    qreal m_discardMaxRotation = 30;

    bool m_discarded = false;
    bool m_isDragging = false;
    QPointF m_pointer;
    QPointF m_dragStartPosition;
    qreal m_dragStartRotation = 0;
    qreal m_dragDistMultiplier = 0;
    qreal m_dragRotationMultiplier = 1;
    Engine::Tween m_springBack;
};

} // namespace Framewell
