#pragma once

#include "connector/messages/Error.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/InputField.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// The login screen's form for a user name and a password.
class UsernameLoginView : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::InputField* usernameInputField MEMBER m_usernameInputField)
    Q_PROPERTY(Engine::InputField* passwordInputField MEMBER m_passwordInputField)
    Q_PROPERTY(Engine::Button* loginButton MEMBER m_loginButton)
    Q_PROPERTY(Engine::Button* forgotPasswordButton MEMBER m_forgotPasswordButton)

public:
    /// Empties both fields, but keeps the name that the device still knows when it has lost that name's credentials.
    void ClearInputFields();
    /// Empties the password, and puts in the name that the player last used on this device.
    void FillInName(const QString& name);

    /// Enter moves on from the name to the password, and logs in from there.
    Q_INVOKABLE void OnSubmit();
    Q_INVOKABLE void LoginAction();

private:
    [[nodiscard]] bool CanLoginWithCredentials() const;
    void LoggedInVantorraCallback(const TessaroConnector::ErrorPtr& error);

    Engine::InputField* m_usernameInputField = nullptr;
    Engine::InputField* m_passwordInputField = nullptr;
    Engine::Button* m_loginButton = nullptr;
    Engine::Button* m_forgotPasswordButton = nullptr;
};

} // namespace Vorlex
