/*
 * Plays the show, idle and hide clips on an AnimationPlayer. Show and Hide pick a clip and pass it
 * to Enter, which stops the transition under way and starts EnterState; that routine waits, plays
 * the clip, updates the state and calls back. Without a clip to play, the object is switched at
 * once.
 */
#include "framework/transitions/AnimationActivator.h"

#include "platform/engine/Dice.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/scene/Scene.h"

namespace Framewell {

using namespace Engine;

void AnimationActivator::Awake()
{
    if (!m_animation)
        m_animation = GetComponent<AnimationPlayer>(Item());
}

void AnimationActivator::OnEnable()
{
    if (m_autoActivateOnEnable)
        Show({}, {});
}

void AnimationActivator::Show(Delay delay, Callback<> callback)
{
    Clip* clip = m_animClipShow ? m_animClipShow : m_animClipIdle;
    if (!clip) {
        CancelTransition();
        callback();
        SetActive(Item(), true);
        isActive = true;
        return;
    }
    const Seconds ownDelay(m_defaultShowDelay);
    // A default delay above zero wins over the caller's: a default of 0.5 and a request for 0.2
    // give 0.5, while a default of 0 gives 0.2.
    Enter(true, clip, m_defaultShowDelay > 0 ? ownDelay : delay.value_or(ownDelay), callback);
}

// Starts at once, whatever the delay. A hide clip that is already playing runs on and is not
// started over.
void AnimationActivator::Hide(Delay, Callback<> callback)
{
    if (!m_animClipHide) {
        callback();
        SetActive(Item(), false);
        isActive = false;
    } else if (!m_animation->IsPlaying(m_animClipHide)) {
        Enter(false, m_animClipHide, Seconds::zero(), callback);
    }
}

void AnimationActivator::CancelTransition()
{
    // The routine has to stop along with the player: left alone, it would take the stopped clip
    // for a finished one and call back.
    StopAllRoutines();
    if (m_animation)
        m_animation->Stop();
}

void AnimationActivator::Enter(bool isShown, Clip* clip, Seconds delay, const Callback<>& callback)
{
    CancelTransition();
    // An inactive object gets its callback at once, so that the caller is not left waiting for a
    // clip.
    if (IsActive(Item()))
        StartRoutine(EnterState(isShown, clip, delay, callback));
    else
        callback();
}

Routine AnimationActivator::EnterState(bool isShown, Clip* clip, Seconds delay, Callback<> callback)
{
    if (delay > Seconds::zero()) {
        clip->speed = 0; // Holds the first frame.
        m_animation->Play(clip);
        co_await delay;
    }
    clip->speed = PickSpeed();
    m_animation->Play(clip);
    if (clip == m_animClipShow && m_animClipIdle)
        m_animation->PlayQueued(m_animClipIdle, Seconds(m_crossfadeTime));
    // Changes as the clip starts, not when it ends, so an object counts as hidden while its hide
    // clip still plays.
    isActive = isShown;
    SwitchInteractions(isShown);

    // An idle clip may never end, so a show without a clip of its own is over at once.
    if (clip != m_animClipIdle)
        co_await Until([this, clip] { return !m_animation->IsPlaying(clip); });
    callback();

    // The callback may have shown the object again.
    if (!isShown && !isActive)
        SetActive(Item(), false);
}

qreal AnimationActivator::PickSpeed() const
{
    // With bounds of 0.9 and 1.1, a draw of 0.5 gives a speed of 1.
    return m_randomAnimSpeed ? std::lerp(m_minAnimSpeed, m_maxAnimSpeed, Engine::Dice::Get().generateDouble()) : 1;
}

void AnimationActivator::SwitchInteractions(bool isInteractive)
{
    if (m_dontDisableInteractions)
        return;
    for (Button* button : GetComponentsInChildren<Button>(Item()))
        button->SetInteractable(isInteractive);
}

} // namespace Framewell
