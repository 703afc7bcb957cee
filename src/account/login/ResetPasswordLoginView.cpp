/*
 * Sends the typed e-mail address to the server with a request for a new password, then tells the
 * player how it went. OnSubmit guards and sends the request, and LoggedInVantorraCallback turns
 * the answer into a notice. The notices are shown by the login screen, so the form keeps no popup
 * of its own.
 */
#include "account/login/ResetPasswordLoginView.h"

#include "account/login/LoginViewController.h"
#include "connector/messages/ServerError.h"
#include "connector/messages/Utils.h"
#include "framework/widgets/FormRequest.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/Shielded.h"

namespace Vorlex {

using namespace TessaroConnector;

void ResetPasswordLoginView::OnSubmit()
{
    Engine::Shielded([&] {
        // Each request mails another new password, which would leave the first mail's one useless; the Enter key comes
        // here too.
        if (!m_sendButton->IsInteractable())
            return;
        // Only emptiness is checked here; whether the address belongs to a player is for the
        // server to say, with USER_NOT_FOUND.
        if (m_emailInputField->Text().isEmpty()) {
            ShowPasswordResetErrorPopup("LOGIN_USER_TEXT_RESET");
            return;
        }
        using Vantorra::UserMethods;
        UserMethods::RequestResetPassword(
            m_emailInputField->Text(),
            Framewell::HoldWhileSending({m_sendButton},
                                        UserMethods::PlayerReceiver{this, [](const auto&, const ErrorPtr& error) {
                                                                        LoggedInVantorraCallback(error);
                                                                    }}));
    });
}

void ResetPasswordLoginView::LoggedInVantorraCallback(const ErrorPtr& error)
{
    if (Utils::IsServerError(error, ServerError::USER_NOT_FOUND)) {
        ShowPasswordResetErrorPopup("No user found with this email address");
    } else if (Utils::IsServerError(error, ServerError::USER_HAS_NO_EMAIL)) {
        ShowPasswordResetErrorPopup("Your user has no registered email address");
    } else if (Utils::IsServerError(error, ServerError::SENDING_EMAIL_FAILED)) {
        ShowPasswordResetErrorPopup("Email could not be sent to your email address");
    } else if (!error) {
        // Goes to ShowNotice directly, because ShowPasswordResetErrorPopup would put the title of
        // a failure over it.
        LoginViewController::Get().ShowNotice(
            "SETTINGS_EMAIL_CONFIRMATION_BUTTON",
            "An email has been sent to your email address with a link to your new password");
    }
}

void ResetPasswordLoginView::ShowPasswordResetErrorPopup(const QString& message)
{
    // Gives the failures one shared title. ShowNotice takes keys, so the messages passed in are
    // keys too, even where they read as English sentences.
    LoginViewController::Get().ShowNotice("Failed to reset password", message);
}

} // namespace Vorlex
