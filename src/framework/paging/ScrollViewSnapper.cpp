/*
 * Lets a released Flickable glide and then pulls it onto a child, one step per Update. While a
 * drag lasts, only its velocity is measured; afterwards each frame glides, chooses a child again
 * and moves towards it, until MoveTowardsSnap sets m_resting. Only a new drag clears that flag.
 * SlideTo and the wheel go round this loop with a tween. m_currentSnapIndex is the child chosen,
 * m_previousSnapIndex the one from which maxSnapAhead counts.
 */
#include "framework/paging/ScrollViewSnapper.h"

#include "platform/engine/Shielded.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/scene/Transform.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

namespace Framewell {
namespace {

constexpr qreal kLeastBreakVelocity = 0.1;
constexpr qreal kSpeedLeftAfterOneSecond = 0.135;
constexpr qreal kVelocitySmoothing = 20;

// The share is clamped so that a long frame lands on the goal instead of overshooting: 0.1 s times
// a smoothing of 20 gives 2, which counts as 1.
qreal Approach(qreal from, qreal to, qreal share)
{
    return std::lerp(from, to, std::clamp(share, 0.0, 1.0));
}

} // namespace

void ScrollViewSnapper::ResetScroll()
{
    if (!m_resetPosition)
        return;
    m_slide.Kill();
    m_velocity = 0;
    Engine::LayOutNow(Item());
    Axis().SetPosition(*m_resetPosition);

    // This is no drag, so it may go back any number of children.
    const QScopedValueRollback unlimited(m_maxSnapAhead, 0);
    // With no child within m_maxDistance the index stays as it was.
    UpdateClosestSnap();
    m_previousSnapIndex = m_currentSnapIndex;
}

void ScrollViewSnapper::SlideTo(int index, Engine::Seconds duration)
{
    Engine::LayOutNow(Item());
    // An index below 0 or past the last child gives null, and then a slide already under way goes
    // on untouched.
    const QQuickItem* child = Children().value(index);
    if (!child)
        return;
    // Resting keeps Update from gliding and pulling against the tween.
    m_resting = true;
    m_currentSnapIndex = m_previousSnapIndex = index;
    m_slide.Kill();
    m_slide = Engine::Tweens::Value(this, Axis().Position(), Axis().PositionCentring(child), duration,
                                    [this](qreal position) { Axis().SetPosition(position); });
}

// The vertical share counts from the parent's bottom edge. A view at y 100, 200 high, in a parent
// 400 high with an anchor of 0.25 gives 1 - (100 + 150) / 400 = 0.375.
QPointF ScrollViewSnapper::GetSnapPosition() const
{
    const QQuickItem* view = Item();
    const QSizeF room = view->parentItem()->size();
    const QPointF centre = Engine::WorldPosition(view);
    if (m_isVertical)
        return {centre.x(), 1 - (view->y() + (1 - m_snapAnchor) * view->height()) / room.height()};
    return {(view->x() + m_snapAnchor * view->width()) / room.width(), centre.y()};
}

void ScrollViewSnapper::Awake()
{
    // Connected by name because Flickable has this signal and QQuickItem, the type at hand, does
    // not.
    connect(Item(), SIGNAL(draggingChanged()), this, SLOT(OnDraggingChanged()));
    Item()->installEventFilter(this);
}

void ScrollViewSnapper::Update()
{
    const qreal elapsed = Engine::Clock::DeltaTime().count();
    if (m_dragging) {
        MeasureVelocity(elapsed);
    } else if (!m_resting) {
        Glide(elapsed);
        if (const QQuickItem* snap = UpdateClosestSnap())
            MoveTowardsSnap(snap, elapsed);
    }
}

void ScrollViewSnapper::OnDraggingChanged()
{
    Engine::Shielded([&] {
        m_dragging = Item()->property("dragging").toBool();
        if (!m_dragging)
            return;
        m_slide.Kill();
        m_resting = false;
        // The child current when the drag begins becomes the origin for maxSnapAhead.
        m_previousSnapIndex = m_currentSnapIndex;
        m_velocity = 0;
        m_lastPosition = Axis().Position();
    });
}

bool ScrollViewSnapper::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::Wheel || !IsEnabled() || !Item()->property("interactive").toBool())
        return false;

    // A touchpad's gesture is a drag to the Flickable; a notch of a wheel would leave it between two children.
    const auto* wheel = static_cast<QWheelEvent*>(event);
    // An ordinary wheel turns only up and down, also over pages that lie side by side.
    const QPoint delta = wheel->angleDelta();
    // A plain wheel's (0, -120) therefore turns horizontal pages too, and being negative leads to
    // the next child.
    const qreal turn = delta.x() == 0 ? delta.y() : Axis().Along(delta);
    if (wheel->phase() != Qt::NoScrollPhase || turn == 0)
        return false;
    // Notches that arrive during a slide are swallowed, so one slide moves one child.
    if (!m_slide.IsPlaying()) {
        SlideTo(m_currentSnapIndex + (turn < 0 ? 1 : -1));
        // SlideTo raises no event, so the wheel adds its own. At either end no slide has started
        // and nothing is raised.
        if (m_slide.IsPlaying())
            m_slide.OnComplete({this, [this] { onMoveToSnapFinished.Raise(m_currentSnapIndex); }});
    }
    event->accept();
    return true;
}

QList<QQuickItem*> ScrollViewSnapper::Children() const
{
    const QQuickItem* content = Axis().Surface()->childItems().value(0);
    QList<QQuickItem*> children = content ? content->childItems() : QList<QQuickItem*>();
    // While the whole view is inactive, so are all its children.
    children.removeIf(
        [&](const QQuickItem* child) { return child->isVisible() != content->isVisible() || child->size().isNull(); });
    return children;
}

void ScrollViewSnapper::MeasureVelocity(qreal elapsed)
{
    if (elapsed <= 0)
        return;
    const qreal position = Axis().Position();
    const qreal moved = position - std::exchange(m_lastPosition, position);
    m_velocity = Approach(m_velocity, moved / elapsed, elapsed * kVelocitySmoothing);
}

void ScrollViewSnapper::Glide(qreal elapsed)
{
    // Raising to the elapsed time makes the slowdown independent of the frame rate: 1000 becomes
    // 135 after one second, however many frames that took.
    m_velocity *= std::pow(kSpeedLeftAfterOneSecond, elapsed);
    const qreal position = Axis().Position();
    const qreal next = position + m_velocity * elapsed;
    // The bounds stretch to the present position, so content already pulled past an edge does not
    // jump back. At -20 with a range of 500 it may move between -20 and 500.
    const qreal allowed = std::clamp(next, std::min(position, 0.0), std::max(position, Axis().Range()));
    if (allowed != next)
        m_velocity = 0;
    Axis().SetPosition(allowed);
}

QQuickItem* ScrollViewSnapper::UpdateClosestSnap()
{
    // No speed is below 0, so with that value MoveTowardsSnap would never begin to pull.
    if (m_breakVelocity == 0)
        m_breakVelocity = kLeastBreakVelocity;

    const QList<QQuickItem*> children = Children();
    // At position 100 with velocity 200 and a multiplier of 0.1, the children are judged from 120.
    const qreal ahead = Axis().Position() + m_velocity * m_velocitySnapMultiplier;
    std::optional<int> closest;
    // Children at this distance or farther are not considered; of two equally near, the first
    // wins.
    qreal closestDistance = m_maxDistance;
    for (int index = 0; index < children.size(); ++index) {
        if (const qreal distance = std::abs(Axis().PositionCentring(children[index]) - ahead);
            distance < closestDistance) {
            closestDistance = distance;
            closest = index;
        }
    }
    if (!closest)
        return nullptr;

    // From child 2 with child 5 closest, a limit of 1 gives child 3. A limit of 0 is none.
    int delta = *closest - m_previousSnapIndex;
    if (m_maxSnapAhead > 0)
        delta = std::clamp(delta, -m_maxSnapAhead, m_maxSnapAhead);
    QQuickItem* snap = children.value(m_previousSnapIndex + delta);
    if (snap)
        m_currentSnapIndex = m_previousSnapIndex + delta;
    return snap;
}

void ScrollViewSnapper::MoveTowardsSnap(const QQuickItem* snap, qreal elapsed)
{
    qreal pull = 0;
    if (const qreal speed = std::abs(m_velocity); speed < m_breakVelocity) {
        m_velocity = Approach(m_velocity, 0, elapsed * m_snappingForce);
        // The pull grows as the content slows: with a break velocity of 10, a speed of 4 gives 0.6
        // and standstill gives 1.
        pull = (m_breakVelocity - speed) / m_breakVelocity;
    }
    const qreal target = Axis().PositionCentring(snap);
    const qreal position = Approach(Axis().Position(), target, pull * elapsed * m_snappingForce);
    m_resting = std::abs(position - target) < m_restingDistance && std::abs(m_velocity) < m_restingVelocity;
    Axis().SetPosition(m_resting ? target : position);
    if (!m_resting)
        return;
    // Raised once per rest, since m_resting now keeps Update away.
    onMoveToSnapFinished.Raise(m_currentSnapIndex);
    m_previousSnapIndex = m_currentSnapIndex;
}

} // namespace Framewell
