#pragma once

#include "framework/paging/ScrollAxis.h"
#include "platform/engine/Event.h"
#include "platform/engine/animation/Tween.h"
#include "platform/engine/scene/Behaviour.h"

#include <optional>

namespace Framewell {

/// After a drag of its Flickable, eases the nearest child of the Flickable's first item into the middle of the view.
/// Children that are inactive or have no size do not count.
class ScrollViewSnapper : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal snappingForce MEMBER m_snappingForce)
    Q_PROPERTY(qreal maxDistance MEMBER m_maxDistance)
    Q_PROPERTY(qreal restingDistance MEMBER m_restingDistance)
    Q_PROPERTY(qreal restingVelocity MEMBER m_restingVelocity)
    Q_PROPERTY(qreal breakVelocity MEMBER m_breakVelocity)
    Q_PROPERTY(qreal velocitySnapMultiplier MEMBER m_velocitySnapMultiplier)
    Q_PROPERTY(int maxSnapAhead MEMBER m_maxSnapAhead)
    Q_PROPERTY(bool isVertical MEMBER m_isVertical)
    Q_PROPERTY(qreal snapAnchor MEMBER m_snapAnchor)

public:
    [[nodiscard]] int CurrentSnapIndex() const { return m_currentSnapIndex; }

    /// Goes back to where the view stood at the start. Does nothing before then.
    void ResetScroll();

    /// Makes a child the current one and slides there, as for a Next button. Raises no event.
    void SlideTo(int index, Engine::Seconds duration = Engine::Seconds(0.3));

    /// The view's centre in the world; on the snapping axis instead the share of its parent at which `snapAnchor` lies.
    [[nodiscard]] QPointF GetSnapPosition() const;

    /// With the child's index, each time the content comes to rest.
    Engine::Event<int> onMoveToSnapFinished;

protected:
    void Awake() override;
    void Start() override { m_resetPosition = Axis().Position(); }
    void Update() override;

private slots:
    void OnDraggingChanged();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    [[nodiscard]] ScrollAxis Axis() const { return {Item(), m_isVertical}; }
    [[nodiscard]] QList<QQuickItem*> Children() const;
    void MeasureVelocity(qreal elapsed);
    void Glide(qreal elapsed);

    /// Chooses the child to rest on; null when there is none.
    QQuickItem* UpdateClosestSnap();
    void MoveTowardsSnap(const QQuickItem* snap, qreal elapsed);

    qreal m_snappingForce = 1;
    qreal m_maxDistance = 50;
    qreal m_restingDistance = 1;
    qreal m_restingVelocity = 1;
    qreal m_breakVelocity = 10;
    qreal m_velocitySnapMultiplier = 0;
    int m_maxSnapAhead = 0;
    bool m_isVertical = true;
    qreal m_snapAnchor = 0.5;

    bool m_dragging = false;
    bool m_resting = true;
    int m_currentSnapIndex = 0;
    int m_previousSnapIndex = 0;
    std::optional<qreal> m_resetPosition;
    Engine::Tween m_slide;

    // A Flickable's velocity cannot be set, so the snapper does the gliding itself.
    qreal m_velocity = 0;
    qreal m_lastPosition = 0;
};

} // namespace Framewell
