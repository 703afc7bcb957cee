#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/scene/Behaviour.h"

namespace Framewell {

/// Makes its item a screen. The screen's own controller stands beside it and subscribes to its events.
class ViewController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isModal MEMBER isModal)
    Q_PROPERTY(bool shouldKeepInHistory MEMBER shouldKeepInHistory)
    Q_PROPERTY(bool closeWithAndroidBackButton MEMBER closeWithAndroidBackButton)
    Q_PROPERTY(ViewFramerate targetFramerate MEMBER targetFramerate)

public:
    enum class ViewFramerate { Low = 15, Medium = 30, High = 60 };
    Q_ENUM(ViewFramerate)

    // The navigation manager's to call.
    virtual void Push(bool animated);
    virtual void Pop(bool animated);
    virtual void OnBackButtonPressed();

    /// Shown over the screen below without hiding it.
    bool isModal = false;

    /// Whether it is shown again when the screens above it are popped.
    bool shouldKeepInHistory = true;
    bool closeWithAndroidBackButton = true;
    ViewFramerate targetFramerate = ViewFramerate::Medium;

    Engine::Event<> OnWillShow;
    Engine::Event<> OnShown;
    Engine::Event<> OnWillHide;
    Engine::Event<> OnHidden;
    Engine::Event<> OnBackPressed;

protected:
    /// Asks for the frame rate and raises OnWillShow.
    void BeginShow();

    /// Switches the screen without a transition, overtaking any that is under way, and reports it.
    void SwitchAtOnce(bool isShown);

    /// Raises OnShown or OnHidden.
    [[nodiscard]] Engine::Callback<> Reporter(const Engine::Event<>& event);
};

} // namespace Framewell
