/*
 * Holds the timing settings and the element list that QML fills, from which Play gets its
 * sequence.
 */
#pragma once

#include "framework/effects/AutoStartAnimation.h"
#include "framework/effects/UIAnimatorElement.h"

#include <QQmlListProperty>

namespace Framewell {

/// Brings the elements of a panel in one after another.
class UIAnimator : public Framewell::AutoStartAnimation {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal delayToStart MEMBER m_delayToStart)
    Q_PROPERTY(qreal delayBetweenElements MEMBER m_delayBetweenElements)
    Q_PROPERTY(bool overlapAnimations MEMBER m_overlapAnimations)
    Q_PROPERTY(QQmlListProperty<Framewell::UIAnimatorElement> elements READ Elements)

public:
    /// Plays from the beginning, delay included.
    void Play() override;

private:
    // QML appends straight to the list, so nothing here is told of a new element.
    [[nodiscard]] QQmlListProperty<UIAnimatorElement> Elements() { return {this, &m_elements}; }
    [[nodiscard]] Engine::Sequence MakeSequence();

    qreal m_delayToStart = 0.4;
    qreal m_delayBetweenElements = 0.1;
    // When false, an element also waits for the one before it to end.
    bool m_overlapAnimations = true;
    QList<UIAnimatorElement*> m_elements;
    // Empty until the first Play, then kept: later changes to the delays or the elements do not
    // reach it.
    std::optional<Engine::Sequence> m_sequence;
};

} // namespace Framewell
