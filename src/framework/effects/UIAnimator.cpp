/*
 * Lays the entrances of the elements out on one timeline. The first Play builds it from the
 * settings of that moment; later ones restart the same sequence.
 */
#include "framework/effects/UIAnimator.h"

#include "framework/core/Debug.h"

namespace Framewell {

using namespace Engine;

void UIAnimator::Play()
{
    if (!m_sequence)
        m_sequence = MakeSequence();
    m_sequence->Restart();
}

Sequence UIAnimator::MakeSequence()
{
    Sequence sequence(this);
    Seconds time(m_delayToStart);
    for (qsizetype index = 0; index < m_elements.size(); ++index) {
        UIAnimatorElement* element = m_elements[index];
        if (!element) {
            Debug::Log(QString("There's a missing Animator Element in the array of this UI Animator. index: %1 GO: %2")
                           .arg(QString::number(index), Item()->objectName()));
            continue;
        }
        // With delays of 0.4 and 0.1 and elements of 0.3 seconds, the starts are 0.4, 0.5 and 0.6
        // when they overlap, or 0.4, 0.8 and 1.2 when they do not. A null element takes up no
        // time.
        sequence.Insert(time, element->AnimationSequence());
        time += Seconds(m_delayBetweenElements) + (m_overlapAnimations ? Seconds::zero() : element->Duration());
    }
    return sequence;
}

} // namespace Framewell
