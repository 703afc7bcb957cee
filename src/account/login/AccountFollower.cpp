/*
 * Refreshes the account from the server and, when the session is refused, steps down through
 * milder to harder remedies. ReadAgain meets WRONG_USER and logs in again with the stored
 * credentials; if that meets WRONG_PASSWORD, the device is logged out with a reason. Other errors
 * change nothing here.
 */
#include "account/login/AccountFollower.h"

#include "account/facebook/FacebookIntegration.h"
#include "account/login/LoginViewController.h"
#include "connector/messages/ServerError.h"
#include "connector/messages/Utils.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "home/main/MainViewController.h"
#include "platform/native/SocialNetwork.h"

namespace Vorlex {

using namespace TessaroConnector;
using Vantorra::UserMethods;

namespace {

void Forget()
{
    UserMethods::Logout();
    // The social network is only touched when it holds a login, so Get() is not reached for
    // players without one.
    if (FacebookIntegration::IsLoggedIn())
        Platform::SocialNetwork::Get().LogOut();
    FacebookIntegration::ForgetPlayer();
    MainViewController::Clear();
}

void LogInAgain()
{
    UserMethods::AutoLogin(UserMethods::PlayerReceiver::Unowned([](const auto&, const ErrorPtr& error) {
        // The hash that this device stores was the password once.
        if (Utils::IsServerError(error, ServerError::WRONG_PASSWORD))
            AccountFollower::LogOut(AccountFollower::kPasswordChangedElsewhere);
    }));
}

} // namespace

void AccountFollower::ReadAgain()
{
    if (!UserMethods::IsLoggedIn())
        return;
    UserMethods::ReadPlayer(UserMethods::PlayerReceiver::Unowned([](const auto&, const ErrorPtr& error) {
        if (Utils::IsServerError(error, ServerError::WRONG_USER))
            LogInAgain();
    }));
    Vantorra::CommerceMethods::InitOnLogin();
}

void AccountFollower::LogOut()
{
    Forget();
    LoginViewController::Open();
}

void AccountFollower::LogOut(const QString& reasonKey)
{
    // Read before Forget(), since the logout in there may drop the stored name. Without a name the
    // form opens with an empty one.
    const QString name = UserMethods::GetAutoLoginUsername().value_or(QString());
    Forget();
    LoginViewController::OpenForName(name, reasonKey);
}

} // namespace Vorlex
