/*
 * Declares a form with one address field and one send button, whose submit handler sends the
 * request and has the login screen show the outcome.
 */
#pragma once

#include "connector/messages/Error.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/InputField.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// The login screen's form that asks for a new password by e-mail.
class ResetPasswordLoginView : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::InputField* emailInputField MEMBER m_emailInputField)
    Q_PROPERTY(Engine::Button* sendButton MEMBER m_sendButton)

public:
    void ClearInputFields() { m_emailInputField->SetText({}); }
    Q_INVOKABLE void OnSubmit();

private:
    // Static because showing the outcome needs nothing from the form's own fields.
    static void LoggedInVantorraCallback(const TessaroConnector::ErrorPtr& error);
    static void ShowPasswordResetErrorPopup(const QString& message);

    Engine::InputField* m_emailInputField = nullptr;
    Engine::Button* m_sendButton = nullptr;
};

} // namespace Vorlex
