/*
 * Chooses, about a second after the game-server client starts, whether the player goes to home or
 * to the login screen. With stored credentials, home opens after a further wait unless the server
 * refuses them first. Without them, a first launch or a lost auto-login tries a device login, and
 * a player who accepts the account it returns goes through TryAutoLogin and AutoLogin to home.
 * Every other case ends at the login screen.
 */
#include "account/splash/VorlexSplashController.h"

#include "account/login/AccountFollower.h"
#include "account/login/LoginViewController.h"
#include "connector/messages/ServerError.h"
#include "connector/messages/Utils.h"
#include "framework/core/QORUtils.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/host/VantorraHost.h"
#include "home/main/MainViewController.h"
#include "platform/engine/input/Input.h"

namespace Vorlex {

using namespace Engine;
using namespace Framewell;
using TessaroConnector::ErrorPtr;
using Vantorra::UserMethods;

namespace {

/// From the start of the game-server client.
constexpr Seconds kSplashTime{1};
// The head start that a refusal gets before home opens, so a stored account reaches home about 1 +
// 1 = 2 seconds after the start.
constexpr Seconds kAutoLoginTime{1};

// Only these two answers stop the way home. Other errors, such as a failed connection, are not a
// verdict on the stored account.
bool AreCredentialsRefused(const ErrorPtr& error)
{
    using namespace TessaroConnector;
    return Utils::IsServerError(error, ServerError::WRONG_PASSWORD)
        || Utils::IsServerError(error, ServerError::UNKOWN_USERNAME);
}

} // namespace

void VorlexSplashController::Awake()
{
    ScreenController::Awake();
    Input::SetMultiTouchEnabled(false);
}

Routine VorlexSplashController::StartUp()
{
    Vantorra::VantorraHost::InitVantorra(QORUtils::GetPhoneLocale());
    co_await kSplashTime;

    // Counted before the choice, so that the launchCount() compared below includes this launch.
    UserMethods::IncrementLaunchCount();
    if (UserMethods::CanAutologin())
        LogInWithStoredAccount();
    else if (UserMethods::launchCount() <= 1 || UserMethods::HasLostAutoLogin())
        UserMethods::DeviceLogin({this, &VorlexSplashController::DeviceLoginCallback});
    else
        GoToLogin();
}

void VorlexSplashController::LogInWithStoredAccount()
{
    // Home opens without waiting for the answer, which may come long after this screen is gone.
    const auto leaveWhenRefused =
        [wait = StartRoutine(WaitForAutoLogin(kAutoLoginTime))](const Player&, const ErrorPtr& error) mutable {
            // Returning here leaves the wait running, so home opens by itself after a success or
            // an unrelated error.
            if (!AreCredentialsRefused(error))
                return;
            wait.Stop();
            // The hash that the device stores was the password once.
            if (TessaroConnector::Utils::IsServerError(error, TessaroConnector::ServerError::WRONG_PASSWORD))
                LoginViewController::OpenForName(UserMethods::GetAutoLoginUsername().value_or(QString()),
                                                 AccountFollower::kPasswordChangedElsewhere);
            else
                LoginViewController::Open();
        };
    // The lambda holds the wait and not `this`, so it can run after OnHidden has destroyed the
    // screen.
    UserMethods::AutoLogin(UserMethods::PlayerReceiver::Unowned(leaveWhenRefused));
}

Routine VorlexSplashController::WaitForAutoLogin(Seconds delay)
{
    co_await delay;
    MainViewController::Open();
}

void VorlexSplashController::DeviceLoginCallback(const Player& user, const ErrorPtr& error)
{
    // Past this test the user and its name both exist, which the question below relies on.
    if (error || !user || !user->username) {
        GoToLogin();
        return;
    }
    // Kept because the popup answers later, and TryAutoLogin dereferences it then.
    m_deviceLoginUser = user;
    Ask(Localize("This device have previously been used by user 'X', do you want to use this account?",
                 *user->usernameStripped()),
        "Login", {this, &VorlexSplashController::TryAutoLogin});
}

void VorlexSplashController::TryAutoLogin()
{
    // The device's user must become the auto-login account first, since AutoLogin passes no
    // account itself.
    UserMethods::UpdateAutoLogin(*m_deviceLoginUser);
    AutoLogin();
}

void VorlexSplashController::AutoLogin()
{
    UserMethods::AutoLogin({this, &VorlexSplashController::LoggedInVantorraCallback});
}

void VorlexSplashController::LoggedInVantorraCallback(const Player&, const ErrorPtr& error)
{
    // The retry button runs AutoLogin again, so the question returns after each failure until a
    // login succeeds or the player cancels.
    if (error)
        Ask(Localize(LoginViewController::kNoConnectionText), "RETRY_BUTTON",
            {this, &VorlexSplashController::AutoLogin});
    else
        MainViewController::Open();
}

void VorlexSplashController::Ask(const QString& question, const QString& confirmKey, Callback<> onConfirm)
{
    MessageChoiceAlertData popup({}, question, Localize(confirmKey), Localize("Cancel"));
    popup.OnConfirm = std::move(onConfirm);
    popup.OnCancel = {this, &VorlexSplashController::GoToLogin};
    // Without this, closing the popup would run neither callback and leave the player on the
    // splash screen.
    popup.closingCountsAsCancel = true;
    View()->ShowPopup(popup);
}

void VorlexSplashController::GoToLogin()
{
    LoginViewController::Open();
}

} // namespace Vorlex
