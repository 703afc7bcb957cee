#pragma once

#include "platform/engine/animation/Tween.h"
#include "platform/engine/scene/Behaviour.h"

#include <optional>

namespace Framewell {

/// What both families of transitions share: whether the object counts as shown, and the one transition under way.
class Transition : public Engine::Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Stops the show or hide under way, whose callback then never comes. Starting another one does the same, so a
    /// hide that is overtaken by a show cannot deactivate the object afterwards.
    virtual void CancelTransition() { m_tween.Kill(); }

    bool isActive = false;

protected:
    void OnDisable() override { isActive = false; }

    /// Makes the tween the transition under way; at its end sets `isActive` and calls back.
    void Run(Engine::Tween tween, bool isShown, Engine::Callback<> callback);

    /// The same without touching `isActive`.
    void Run(Engine::Tween tween, Engine::Callback<> callback);

private:
    Engine::Tween m_tween;
};

/// The show and hide transition of a popup, a panel or a modal screen. SceneObjectExtensions::CustomActivate runs it.
class CustomActivator : public Framewell::Transition {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Delay = std::optional<Engine::Seconds>;

    virtual void Show(Delay delay, Engine::Callback<> callback) = 0;
    virtual void Hide(Delay delay, Engine::Callback<> callback) = 0;

protected:
    /// Runs a hide's tween; at its end deactivates the object and calls back.
    void RunHide(Engine::Tween tween, Engine::Callback<> callback);
};

/// The directional transition of one of the app's non-modal screens. Left and right name the way the screen moves.
class VorlexCustomActivator : public Framewell::Transition {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual void ShowLeft(Engine::Callback<> callback) = 0;
    virtual void ShowRight(Engine::Callback<> callback) = 0;
    virtual void HideLeft(Engine::Callback<> callback) = 0;
    virtual void HideRight(Engine::Callback<> callback) = 0;
};

} // namespace Framewell
