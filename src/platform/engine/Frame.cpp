/*
 * Fixes the order of work within a frame. The clock and input go first, so that later steps see
 * this frame's time and keys; tweens advance between Update and LateUpdate; destroyed objects are
 * deleted last, after the steps that might still touch them.
 */
#include "platform/engine/Frame.h"

#include "platform/engine/animation/Tween.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Lifecycle.h"
#include "platform/engine/time/Routine.h"
#include "platform/engine/time/TimedCall.h"

namespace Engine {

void RunFrame(Seconds elapsed)
{
    Clock::Advance(elapsed);
    Input::BeginFrame();
    Lifecycle::BeginFrame();
    TimedCall::RunDue();
    Lifecycle::Update();
    Routine::ResumeDue(FramePhase::AfterUpdate);
    Tween::AdvanceAll(elapsed);
    Lifecycle::LateUpdate();
    Routine::ResumeDue(FramePhase::EndOfFrame);
    Lifecycle::DeleteDestroyed();
}

} // namespace Engine
