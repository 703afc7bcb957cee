/*
 * Builds the tweens that drop, fade or scale an object and hands them to the base class. Apart
 * from AlertActivator, a show sets `isActive` at its end and a hide deactivates the object;
 * AlertActivator only scales and leaves both alone.
 */
#include "framework/transitions/TweenActivators.h"

#include "platform/engine/animation/Tweens.h"
#include "platform/engine/scene/Transform.h"

namespace Framewell {

using namespace Engine;

namespace {

constexpr Seconds kDropLead{0.05};
constexpr Seconds kAlertDuration{0.2};

} // namespace

void DropInActivator::Show(Delay delay, Callback<> callback)
{
    SetWorldPosition(Item(), {0, Item()->height()});
    // The lead is added to the caller's delay: 0.2 becomes 0.25, and no delay becomes 0.05.
    const Seconds startDelay = kDropLead + delay.value_or(Seconds::zero());
    Run(Tweens::LocalMoveY(Item(), 0, Seconds(m_duration)).SetDelay(startDelay), true, callback);
}

void DropInActivator::Hide(Delay, Callback<> callback)
{
    RunHide(Tweens::LocalMoveY(Item(), Item()->height(), Seconds(m_duration)), callback);
}

void FadeInActivator::Show(Delay delay, Callback<> callback)
{
    // A negative delay counts as none.
    const Seconds startDelay = std::max(delay.value_or(Seconds::zero()), Seconds::zero());
    // Fades from the present opacity, so a show that overtakes a hide goes on from where that one
    // stopped.
    Run(Tweens::Fade(Item(), 1, Seconds(m_fadeDuration)).SetDelay(startDelay), true, callback);
}

void FadeInActivator::Hide(Delay, Callback<> callback)
{
    RunHide(Tweens::Fade(Item(), 0, Seconds(m_fadeDuration)), callback);
}

void ScaleInActivator::Show(Delay, Callback<> callback)
{
    // Grows from the present scale; nothing here sets it to 0 first.
    Run(Tweens::Scale(Item(), 1, Seconds(m_scaleDuration)), true, callback);
}

void ScaleInActivator::Hide(Delay, Callback<> callback)
{
    RunHide(Tweens::Scale(Item(), 0, Seconds(m_scaleDuration)), callback);
}

void AlertActivator::Show(Delay, Callback<>)
{
    // Begins at nothing each time, unlike ScaleInActivator, so a repeated show grows in full
    // again.
    Item()->setScale(0);
    Run(Tweens::Scale(Item(), 1, kAlertDuration), nullptr);
}

void AlertActivator::Hide(Delay, Callback<>)
{
    Run(Tweens::Scale(Item(), 0, kAlertDuration), nullptr);
}

} // namespace Framewell
