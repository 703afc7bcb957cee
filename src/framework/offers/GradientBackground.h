#pragma once

#include "platform/engine/controls/Button.h"
#include "platform/engine/scene/Behaviour.h"

namespace Framewell {

/// The backdrop of an offer that is shown as a screen.
class GradientBGScript : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Button* button MEMBER button REQUIRED)

public:
    /// Puts the backdrop into its place.
    void Initialize();

    /// Closes the top offer popup.
    void Dismiss();

    Engine::Button* button = nullptr;
};

/// Lets a tap on the backdrop leave the screen. The screen's layout calls it as the screen comes and goes.
class GradientBackgroundActivator : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Framewell::GradientBGScript* gradient MEMBER m_gradient REQUIRED)

public:
    Q_INVOKABLE void OnWillShow();
    Q_INVOKABLE void OnShown();
    Q_INVOKABLE void OnWillHide() { m_gradient->Dismiss(); }
    Q_INVOKABLE void ClosePopup();

private:
    GradientBGScript* m_gradient = nullptr;
};

} // namespace Framewell
