#pragma once

#include "connector/messages/Error.h"
#include "framework/input/NativeInputField.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/scene/Behaviour.h"

#include <QQmlComponent>

namespace Vorlex {

/// The login screen's form for a new account.
class RegisterUserViewController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* usernamePopupTemplate MEMBER m_usernamePopupTemplate)
    Q_PROPERTY(Framewell::NativeInputField* usernameInputField MEMBER m_usernameInputField)
    Q_PROPERTY(Engine::InputField* passwordInputField MEMBER m_passwordInputField)
    Q_PROPERTY(Engine::InputField* emailInputField MEMBER m_emailInputField)
    Q_PROPERTY(Engine::Button* registerButton MEMBER m_registerButton)

public:
    /// The app version under which the player registered.
    static constexpr auto kRegistrationVersionKey = "unityRegistrationVersion";

    void ClearInputFields();
    Q_INVOKABLE void RegisterAction();

    /// The character when a user name may hold it, else the null character.
    [[nodiscard]] static QChar UserNameValidate(QChar c);

protected:
    void Start() override { m_usernameInputField->Filter()->Add(UserNameValidate); }

private:
    [[nodiscard]] bool ValidatePasswordLength() const;

    /// An empty address is questioned only once.
    [[nodiscard]] bool ValidateEmail();
    void AskAboutMissingEmail();
    void Register() { RegisterAs(m_usernameInputField->Text()); }
    void RegisterAs(const QString& username);
    void RegisteredCallback(const TessaroConnector::ErrorPtr& error);
    void ShowSuggestUsernamePopup(const TessaroConnector::ErrorPtr& error);
    void EnableButtons() { m_registerButton->SetInteractable(true); }

    QQmlComponent* m_usernamePopupTemplate = nullptr;
    Framewell::NativeInputField* m_usernameInputField = nullptr;
    Engine::InputField* m_passwordInputField = nullptr;
    Engine::InputField* m_emailInputField = nullptr;
    Engine::Button* m_registerButton = nullptr;
    bool m_skipEmailValidation = false;
};

} // namespace Vorlex
