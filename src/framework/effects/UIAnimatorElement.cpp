/*
 * Records the item's resting pose once, moves the item to where its entrance begins, and builds
 * the tweens that bring it back. A tween is joined only for a move, scale or fade that the
 * settings ask for, and they all run together for the same duration.
 */
#include "framework/effects/UIAnimatorElement.h"

#include "platform/engine/animation/Tweens.h"
#include "platform/engine/scene/Transform.h"

#include <cmath>

namespace Framewell {

using namespace Engine;

namespace {
constexpr qreal kShortestMove = 0.1;
constexpr int kFullSizePercent = 100;
} // namespace

const Sequence& UIAnimatorElement::AnimationSequence()
{
    if (m_sequence)
        return *m_sequence;
    // Must come first: it fills m_original, which the tweens below read as their goal.
    ResetAnimations();
    m_sequence.emplace(this);
    const auto join = [this](Tween tween) { m_sequence->Join(tween.SetEase(Ease(m_ease))); };
    if (std::hypot(m_moveFromDistance.x(), m_moveFromDistance.y()) > kShortestMove)
        join(Tweens::Shift(Item(), m_original->offset, Duration()));
    if (m_scaleFromPercent != kFullSizePercent)
        join(Tweens::Scale(Item(), m_original->scale, Duration()));
    for (QQuickItem* faded : ItemsToFade())
        join(Tweens::Fade(faded, 1, Duration()));
    return *m_sequence;
}

void UIAnimatorElement::ResetAnimations()
{
    // Taken before the item is first moved. Taking it again on a later reset would make the
    // displaced pose the goal, and the item would drift.
    if (!m_original)
        m_original = Pose{Offset(Item()), Item()->scale()};
    Tween::KillAll(this);
    Tween::KillAll(Item());
    SetOffset(Item(), m_original->offset - m_moveFromDistance);
    // A resting scale of 1 with 80 percent starts at 0.8.
    Item()->setScale(m_original->scale * m_scaleFromPercent / kFullSizePercent);
    for (QQuickItem* faded : ItemsToFade())
        faded->setOpacity(0);
}

QList<QQuickItem*> UIAnimatorElement::ItemsToFade() const
{
    QList<QQuickItem*> items{m_graphicToFade, m_canvasGroupToFade};
    // Either item may be unset, and the callers use the pointers unchecked.
    items.removeAll(nullptr);
    return items;
}

} // namespace Framewell
