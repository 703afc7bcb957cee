/*
 * Runs a transition as clips and routines in place of the tween that the base class holds, which
 * is why it brings its own CancelTransition. Show and Hide meet in Enter and EnterState, where the
 * order of delay, clip, state and callback is kept. The properties decide which clips play, when
 * and how fast.
 */
#pragma once

#include "framework/transitions/CustomActivator.h"
#include "platform/engine/animation/AnimationPlayer.h"

namespace Framewell {

/// Shows and hides with clips: show, then idle, and hide. Any of the three may be missing.
class AnimationActivator : public Framewell::CustomActivator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool autoActivateOnEnable MEMBER m_autoActivateOnEnable)
    Q_PROPERTY(qreal defaultShowDelay MEMBER m_defaultShowDelay)
    Q_PROPERTY(qreal crossfadeTime MEMBER m_crossfadeTime)
    Q_PROPERTY(bool randomAnimSpeed MEMBER m_randomAnimSpeed)
    Q_PROPERTY(qreal minAnimSpeed MEMBER m_minAnimSpeed)
    Q_PROPERTY(qreal maxAnimSpeed MEMBER m_maxAnimSpeed)
    Q_PROPERTY(Engine::AnimationPlayer* animation MEMBER m_animation)
    Q_PROPERTY(Engine::Clip* animClipShow MEMBER m_animClipShow)
    Q_PROPERTY(Engine::Clip* animClipIdle MEMBER m_animClipIdle)
    Q_PROPERTY(Engine::Clip* animClipHide MEMBER m_animClipHide)
    Q_PROPERTY(bool dontDisableInteractions MEMBER m_dontDisableInteractions)

public:
    void Show(Delay delay, Engine::Callback<> callback) override;
    void Hide(Delay delay, Engine::Callback<> callback) override;
    void CancelTransition() override;

    // Affects later enables only; a show that has begun goes on.
    Q_INVOKABLE void DisableAutoActivateOnEnable() { m_autoActivateOnEnable = false; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Enter(bool isShown, Engine::Clip* clip, Engine::Seconds delay, const Engine::Callback<>& callback);
    Engine::Routine EnterState(bool isShown, Engine::Clip* clip, Engine::Seconds delay, Engine::Callback<> callback);
    [[nodiscard]] qreal PickSpeed() const;
    void SwitchInteractions(bool isInteractive);

    bool m_autoActivateOnEnable = true;
    // In seconds. Above zero it replaces the delay passed to Show.
    qreal m_defaultShowDelay = 0;
    qreal m_crossfadeTime = 0;
    // When false, clips play at speed 1 and the two bounds below have no effect.
    bool m_randomAnimSpeed = false;
    qreal m_minAnimSpeed = 0.9;
    qreal m_maxAnimSpeed = 1.1;
    // When left null, Awake looks for a player on the same item.
    Engine::AnimationPlayer* m_animation = nullptr;
    Engine::Clip* m_animClipShow = nullptr;
    // Follows the show clip, or takes its place when there is none.
    Engine::Clip* m_animClipIdle = nullptr;
    // Without it, a hide deactivates the object at once.
    Engine::Clip* m_animClipHide = nullptr;
    // When false, the buttons below the item are switched off as a hide clip starts and on again
    // with a show.
    bool m_dontDisableInteractions = true;
};

} // namespace Framewell
