#pragma once

#include "framework/popups/AlertViewData.h"
#include "platform/engine/Event.h"
#include "platform/engine/scene/Behaviour.h"

namespace Framewell {

/// Makes a template's root a popup. It destroys itself once it has hidden.
class AlertViewNew : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isDismissable MEMBER isDismissable)

public:
    // The queue's to call.
    virtual void Init(const AlertViewData& data);
    virtual void Show();

    /// Does nothing for a popup that is not dismissable or is hiding already.
    Q_INVOKABLE virtual void Dismiss();

    bool isDismissable = true;

    Engine::Event<> OnWillShow;
    Engine::Event<AlertViewNew*> OnShown;
    Engine::Event<AlertViewNew*> OnWillHide;
    Engine::Event<> OnHidden;

protected:
    [[nodiscard]] bool IsHiding() const { return m_isHiding; }

private:
    void FinishHide();

    bool m_isHiding = false;
};

/// A popup with a confirm and a cancel action. Both are ignored once it has started to hide.
class ChoiceAlertViewNew : public Framewell::AlertViewNew {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool dismissOnConfirm MEMBER dismissOnConfirm)
    Q_PROPERTY(bool dismissOnCancel MEMBER dismissOnCancel)

public:
    void Init(const AlertViewData& data) override;
    void Dismiss() override;

    Q_INVOKABLE virtual void Confirm();
    Q_INVOKABLE virtual void Cancel();

    bool dismissOnConfirm = true;
    bool dismissOnCancel = true;

    Engine::Event<> OnConfirm;
    Engine::Event<> OnCancel;

private:
    bool m_owesAChoice = false;
};

} // namespace Framewell
