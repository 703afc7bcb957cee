/*
 * Restarts a fade from nothing whenever the behaviour is enabled, and turns the chosen part a
 * little further on each update, by elapsed time and not by frame count.
 */
#include "framework/effects/SpinningLoaderController.h"

#include "platform/engine/animation/Tweens.h"
#include "platform/engine/scene/Transform.h"

#include <cmath>

namespace Framewell {

using namespace Engine;

namespace {
constexpr qreal kFullTurn = 360;
}

void SpinningLoaderController::OnEnable()
{
    // A fade still running from an earlier showing would go on changing the same opacity.
    m_fade.Kill();
    Item()->setOpacity(0);
    m_fade = Tweens::Fade(Item(), 1, Seconds(m_fadeDuration));
}

void SpinningLoaderController::Update()
{
    const qreal turn = -kFullTurn * m_spinningSpeed * Clock::DeltaTime().count();
    // The remainder keeps the angle between -360 and 360 however long it spins: -350 with a turn
    // of -20 gives -370, stored as -10.
    SetLocalRotation(m_spinningTransform, std::fmod(LocalRotation(m_spinningTransform) + turn, kFullTurn));
}

} // namespace Framewell
