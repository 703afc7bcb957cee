/*
 * Moves or fades the non-modal screens. The tween classes hand their work to Run, which sets
 * `isActive` and calls back at the end; the clip class does both in a routine of its own. Either
 * way, starting a transition first cancels the one under way.
 */
#include "framework/transitions/ScreenActivators.h"

#include "platform/engine/animation/Tweens.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transform.h"

namespace Framewell {

using namespace Engine;

void VorlexTweenSlideActivator::SlideIn(qreal fromX, const Callback<>& callback)
{
    // A screen 400 wide starts at 400 for ShowLeft and at -400 for ShowRight, just outside its
    // place, and ends at 0.
    SetLocalPosition(Item(), {fromX, 0});
    Run(Tweens::LocalMove(Item(), {0, 0}, Seconds(m_animationDuration)), true, callback);
}

void VorlexTweenSlideActivator::SlideOut(qreal toX, const Callback<>& callback)
{
    Run(Tweens::LocalMove(Item(), {toX, 0}, Seconds(m_animationDuration)), false, callback);
}

void VorlexFadeActivator::Fade(bool isShown, const Callback<>& callback)
{
    SetLocalPosition(Item(), {0, 0});
    // Only a show resets the opacity; a hide fades from the present one.
    if (isShown)
        Item()->setOpacity(0);
    Run(Tweens::Fade(Item(), isShown ? 1 : 0, Seconds(m_animationDuration)), isShown, callback);
}

void VorlexSlideAnimationActivator::CancelTransition()
{
    StopAllRoutines();
    Player().Stop();
}

void VorlexSlideAnimationActivator::Slide(Clip* clip, qreal startX, bool isShown, const Callback<>& callback)
{
    CancelTransition();
    SetLocalPosition(Item(), {startX, 0});
    // No routine runs on an inactive screen, yet the stack waits for its report.
    if (IsActive(Item()))
        StartRoutine(PlaySlide(clip, isShown, callback));
    else
        callback();
}

Routine VorlexSlideAnimationActivator::PlaySlide(Clip* clip, bool isShown, Callback<> callback)
{
    // A screen 567 wide skips (1134 - 567) / 1134 = 0.5 of the clip. Of a clip of one second, a
    // show plays the second half and a hide the first.
    const Seconds skipped = clip->Length() * GetScreenOffset(Item()->width());
    const Seconds stopTime = isShown ? clip->Length() : clip->Length() - skipped;
    Player().Play(clip, isShown ? skipped : Seconds::zero());
    // The slack accepts a time that rounding leaves just short of the stop time.
    while (Player().IsPlaying(clip) && clip->time + kRoundingSlack < stopTime)
        co_await NextFrame();
    Player().Stop();
    isActive = isShown;
    callback();
}

// Requires an AnimationPlayer on the screen's own item.
AnimationPlayer& VorlexSlideAnimationActivator::Player() const
{
    return *GetComponent<AnimationPlayer>(Item());
}

} // namespace Framewell
