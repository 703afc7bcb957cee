/*
 * Logs a player in with a typed name and password. Both the Enter key, through OnSubmit, and
 * LoginAction itself end in the same request, whose answer comes to LoggedInVantorraCallback. That
 * either shows an error on the login screen or moves on to the main menu.
 */
#include "account/login/UsernameLoginView.h"

#include "account/login/LoginViewController.h"
#include "connector/messages/ServerError.h"
#include "connector/messages/Utils.h"
#include "framework/widgets/FormRequest.h"
#include "gameserver/api/analytics/TessaroEvents.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/Shielded.h"

namespace Vorlex {

using namespace TessaroConnector;

void UsernameLoginView::ClearInputFields()
{
    using Vantorra::UserMethods;
    // The player whose credentials the device has lost needs only the password again.
    const bool knowsName = UserMethods::HasLostCredentials();
    // The stored name is optional; without one the field is left empty even when the credentials
    // are lost.
    m_usernameInputField->SetText(knowsName ? UserMethods::GetAutoLoginUsername().value_or(QString()) : QString());
    m_passwordInputField->SetText({});
}

void UsernameLoginView::FillInName(const QString& name)
{
    m_usernameInputField->SetText(name);
    m_passwordInputField->SetText({});
}

void UsernameLoginView::OnSubmit()
{
    Engine::Shielded([&] {
        // Enter does not go through the button, so the button's state has to be checked here, or
        // Enter could log in while it is switched off.
        if (m_usernameInputField->IsFocused())
            m_passwordInputField->Focus();
        else if (m_loginButton->IsInteractable())
            LoginAction();
    });
}

void UsernameLoginView::LoginAction()
{
    Engine::Shielded([&] {
        // With either field empty nothing is sent and no message appears.
        if (!CanLoginWithCredentials())
            return;
        using Vantorra::UserMethods;
        UserMethods::LoginWithUsername(
            m_usernameInputField->Text(), m_passwordInputField->Text(),
            Framewell::HoldWhileSending({m_loginButton, m_forgotPasswordButton},
                                        UserMethods::PlayerReceiver{this, [this](const auto&, const ErrorPtr& error) {
                                                                        LoggedInVantorraCallback(error);
                                                                    }}));
    });
}

bool UsernameLoginView::CanLoginWithCredentials() const
{
    return !m_usernameInputField->Text().isEmpty() && !m_passwordInputField->Text().isEmpty();
}

void UsernameLoginView::LoggedInVantorraCallback(const ErrorPtr& error)
{
    LoginViewController& screen = LoginViewController::Get();
    // The two named server errors must be tested before the general branch, which would otherwise
    // report a wrong password as a missing connection.
    if (Utils::IsServerError(error, ServerError::UNKOWN_USERNAME)) {
        screen.ShowLoginError("Unknown username");
    } else if (Utils::IsServerError(error, ServerError::WRONG_PASSWORD)) {
        screen.ShowLoginError("Wrong password");
    } else if (error) {
        screen.ShowLoginError(LoginViewController::kNoConnectionText);
    } else {
        Vantorra::TessaroEvents::LogEvent(Vantorra::Event::GuiInteraction, "FBLoginDone");
        LoginViewController::GotoMainMenu();
        // Emptied only after a login that succeeded; after an error the typed password stays, so
        // the player can correct it.
        m_passwordInputField->SetText({});
    }
}

} // namespace Vorlex
