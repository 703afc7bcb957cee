/*
 * Plays a swell and fade as one looping tween sequence, whose handle is kept so that a replay or a
 * reset can end it.
 */
#include "framework/effects/PulseAnimation.h"

#include "platform/engine/animation/Tweens.h"

namespace Framewell {

using namespace Engine;

namespace {
constexpr qreal kSwollenScale = 1.5;
constexpr Seconds kPulseDuration{1.5};
} // namespace

void PulseAnimation::Awake()
{
    Graphic()->setEnabled(false);
    StopAndReset();
}

void PulseAnimation::StopAndReset()
{
    // Killed first, so that a running pulse cannot overwrite the resting look set next.
    m_pulseSequence.Kill();
    Graphic()->setScale(kSwollenScale);
    Graphic()->setOpacity(0);
}

void PulseAnimation::Play()
{
    m_pulseSequence.Kill();
    Graphic()->setScale(1);
    Graphic()->setOpacity(1);
    // Fade and swell run together, so by default each round is 1.5 s of pulse and 3 s of pause.
    m_pulseSequence = Sequence(this)
                          .Append(Tweens::Fade(Graphic(), 0, kPulseDuration))
                          .Join(Tweens::Scale(Graphic(), kSwollenScale, kPulseDuration).SetEase(Ease::OutExpo))
                          .AppendInterval(Seconds(m_pulseInterval))
                          .SetLoops(m_loops);
}

} // namespace Framewell
