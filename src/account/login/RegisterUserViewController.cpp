/*
 * Checks the fields for a new account, sends them to the server and deals with a name that is
 * already taken. RegisterAction runs the checks in order and stops at the first that fails;
 * Register and RegisterAs send the request, and RegisteredCallback takes the answer. A taken name
 * leads to a popup whose chosen name goes back through RegisterAs, so the round can repeat until a
 * name is accepted or the player cancels.
 */
#include "account/login/RegisterUserViewController.h"

#include "account/login/LoginViewController.h"
#include "account/login/UsernameSuggestions.h"
#include "connector/messages/ServerError.h"
#include "connector/messages/Utils.h"
#include "framework/input/CharacterValidator.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/popups/AlertViewManagerNew.h"
#include "framework/widgets/FormRequest.h"
#include "game/howtoplay/TutorialController.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/Shielded.h"
#include "platform/native/Device.h"
#include "platform/native/Preferences.h"

namespace Vorlex {

using namespace Framewell;
using namespace TessaroConnector;

namespace {

// The notice in RegisterAction spells this number out in its text, so the two must change
// together.
constexpr int kShortestPassword = 5;

} // namespace

void RegisterUserViewController::ClearInputFields()
{
    // With the flag down, a cleared form asks about an empty address again.
    m_skipEmailValidation = false;
    m_usernameInputField->SetText({});
    m_passwordInputField->SetText({});
    m_emailInputField->SetText({});
}

QChar RegisterUserViewController::UserNameValidate(QChar c)
{
    return CharacterValidator::UserNameValidate(c);
}

void RegisterUserViewController::RegisterAction()
{
    Engine::Shielded([&] {
        // The Enter key comes here too.
        if (!m_registerButton->IsInteractable())
            return;
        // The address comes last because ValidateEmail changes state: if it ran before the other
        // checks, a refused password would use up the one question about the address.
        if (!ValidatePasswordLength())
            LoginViewController::Get().ShowNotice("Too short password", "Password must contain at least 5 characters");
        else if (const auto refusal = CharacterValidator::NameRefusal(m_usernameInputField->Text()))
            LoginViewController::Get().ShowNotice(CharacterValidator::kNameRefusedTitle, *refusal);
        else if (ValidateEmail())
            Register();
        else
            AskAboutMissingEmail();
    });
}

bool RegisterUserViewController::ValidatePasswordLength() const
{
    return m_passwordInputField->Text().size() >= kShortestPassword;
}

bool RegisterUserViewController::ValidateEmail()
{
    // The exchange returns the old flag and raises it in one step. With an empty address the first
    // call gives false and the question appears; the second finds the flag raised and lets the
    // form through.
    return std::exchange(m_skipEmailValidation, true) || !m_emailInputField->Text().isEmpty();
}

void RegisterUserViewController::AskAboutMissingEmail()
{
    MessageChoiceAlertData popup(Localize("Missing Email"), Localize("MISSING_EMAIL_BODY"),
                                 Localize("MISSING_EMAIL_CONTINUE_ANYWAY"), Localize("OK"));
    // Confirming goes straight to Register, past the checks in RegisterAction, which the password
    // and the name had passed before this popup opened.
    popup.OnConfirm = {this, &RegisterUserViewController::Register};
    LoginViewController::Get().View()->ShowPopup(popup);
}

void RegisterUserViewController::RegisterAs(const QString& username)
{
    using Vantorra::UserMethods;
    // Only the name comes from the argument. The password and the address are read from the fields
    // on sending, so a suggested name goes out with what those fields hold.
    UserMethods::RegisterUser(
        username, m_passwordInputField->Text(), m_emailInputField->Text(),
        Framewell::HoldWhileSending({m_registerButton},
                                    UserMethods::PlayerReceiver{this, [this](const auto&, const ErrorPtr& error) {
                                                                    RegisteredCallback(error);
                                                                }}));
}

void RegisterUserViewController::RegisteredCallback(const ErrorPtr& error)
{
    if (Utils::IsServerError(error, ServerError::USER_ALREADY_EXIST)) {
        // The button waits for a name from the suggestions.
        m_registerButton->SetInteractable(false);
        ShowSuggestUsernamePopup(error);
        return;
    }
    if (Utils::IsServerError(error, ServerError::WRONG_PASSWORD)) {
        LoginViewController::Get().ShowLoginError("Wrong password");
    } else if (!error) {
        TutorialController::Open(true, false);
        // Stored only after a registration without an error, so a refused attempt leaves the key
        // alone.
        Platform::Preferences::Get().SetString(kRegistrationVersionKey,
                                               QString::number(Platform::Device::Get().AppVersionCode()));
    }
}

void RegisterUserViewController::ShowSuggestUsernamePopup(const ErrorPtr& error)
{
    MultipleChoiceAlertData popup = UsernameSuggestionPopup(error);
    popup.OnConfirmChoice = {this, &RegisterUserViewController::RegisterAs};
    // Cancelling sends no new request, so the button that RegisteredCallback switched off has to
    // be switched on here.
    popup.OnCancel = {this, &RegisterUserViewController::EnableButtons};
    AlertViewManagerNew::Instance()->Show(m_usernamePopupTemplate, popup);
}

} // namespace Vorlex
