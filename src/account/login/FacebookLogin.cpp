/*
 * Runs the social login as a chain of callbacks: the click logs in at the network,
 * OnFacebookLoggedIn takes that account to the game server, and LoggedInVantorraCallback opens the
 * main menu or turns to registration. An unknown user is registered under a name made from the
 * profile, and a taken name is replaced by one that the server suggests, which can repeat until
 * RegisterAs reaches its limit. The in-progress flag locks the button while a server answer is
 * awaited, and each callback releases it before choosing the next step.
 */
#include "account/login/FacebookLogin.h"

#include "account/facebook/FacebookIntegration.h"
#include "account/login/LoginViewController.h"
#include "account/login/UsernameSuggestions.h"
#include "connector/environment/FilePersistantManager.h"
#include "connector/messages/ServerError.h"
#include "connector/messages/Utils.h"
#include "framework/core/Debug.h"
#include "game/howtoplay/TutorialController.h"
#include "game/rules/UserNames.h"
#include "gameserver/api/analytics/TessaroEvents.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/Shielded.h"

namespace Vorlex {

using namespace TessaroConnector;
using Platform::SocialNetwork;
using Vantorra::UserMethods;

namespace {

constexpr auto kUnknownUsername = "unknown username";

QString TokenText()
{
    // No SDK and no token both give empty text, so callers need no check of their own.
    const auto token = SocialNetwork::Find() ? SocialNetwork::Get().CurrentAccessToken() : std::nullopt;
    return token ? token->tokenString : QString();
}

} // namespace

void FacebookLogin::SetLoginInProgress(bool inProgress)
{
    m_loginInProgress = inProgress;
    if (m_button)
        m_button->SetInteractable(!inProgress);
}

void FacebookLogin::LoginWithFacebookClicked()
{
    Engine::Shielded([&] {
        if (m_loginInProgress)
            return;
        // Set first: the integration answers at once when the network already holds a login.
        SetLoginInProgress(true);
        // Each accepted click starts the count anew, so the limit in RegisterAs holds for one
        // attempt and not for the screen's lifetime.
        m_registrations = 0;
        FacebookIntegration::Instance()->Login({this, &FacebookLogin::OnFacebookLoggedIn});
    });
}

void FacebookLogin::OnFacebookLoggedIn(bool success)
{
    // A player already logged in to the game server needs no second login; only the button is
    // released.
    if (!success || UserMethods::IsLoggedIn()) {
        SetLoginInProgress(false);
        return;
    }
    UserMethods::LoginWithFacebook(FacebookIntegration::CurrentUserId(), TokenText(),
                                   {this, &FacebookLogin::LoggedInVantorraCallback});
}

void FacebookLogin::LoggedInVantorraCallback(const PlayerPtr& /*user*/, const ErrorPtr& error)
{
    // Released before the error is looked at, so an error handled by neither branch below leaves
    // the button usable. A branch that registers takes the lock again in RegisterAs.
    SetLoginInProgress(false);
    if (!error) {
        Vantorra::TessaroEvents::LogEvent(Vantorra::Event::GuiInteraction, "FBLoginDone");
        LoginViewController::GotoMainMenu();
        FacebookIntegration::Instance()->userDontHaveUsername = false;
        StartAppRequestGames();
    } else if (Utils::IsServerError(error, kUnknownUsername)) {
        OnUnknownUsername();
    } else if (Utils::IsServerError(error, ServerError::USER_ALREADY_EXIST)) {
        SelectUsernameFromSuggestions(error);
    }
}

void FacebookLogin::OnUnknownUsername()
{
    FacebookIntegration* facebook = FacebookIntegration::Instance();
    if (FacebookIntegration::profile())
        SetUsernameFromFBName();
    // A profile that arrives later registers the account.
    facebook->userDontHaveUsername = true;
}

QString FacebookLogin::UsernameFromName(const QString& name)
{
    const auto firstWord = [](const QString& whole) {
        const qsizetype blank = whole.indexOf(QChar(' '));
        // "Anna Maria" has its blank at 4 and gives "Anna". A name without a blank gives -1 and is
        // returned whole.
        return blank > 0 ? whole.left(blank) : whole;
    };
    // What the rule of names refuses goes first (emoji, spaces at either end), so that the server takes the name.
    const QString tidied = QString::fromStdString(UserNames::Tidied(name.toStdString()));
    // A name with nothing left after tidying becomes the fallback, whose first word is
    // "VorlexMaster". A word that the rule still refuses ends at the same fallback.
    const QString word = firstWord(tidied.isEmpty() ? QString(kFallbackName) : tidied);
    return UserNames::IsAllowed(word.toStdString()) ? word : firstWord(kFallbackName);
}

void FacebookLogin::SetUsernameFromFBName()
{
    const auto& profile = FacebookIntegration::profile();
    // A missing profile gives an empty name, which UsernameFromName turns into the fallback.
    RegisterAs(UsernameFromName(profile ? profile->value("name") : QString()));
}

void FacebookLogin::SelectUsernameFromSuggestions(const ErrorPtr& error)
{
    // Takes the first suggestion. If that is taken as well, the server's next refusal leads back
    // here with its own suggestions.
    if (const QStringList names = SuggestedNames(error); !names.isEmpty())
        RegisterAs(names.front());
    else
        Framewell::Debug::LogError("The server suggested no free user name");
}

void FacebookLogin::RegisterAs(const QString& username)
{
    // Counted before the test: with a limit of 5, attempts 1 to 5 are sent and the sixth call
    // stops here.
    if (++m_registrations > kMaxRegistrations) {
        Framewell::Debug::LogError("Gave up registering the social account");
        FacebookIntegration::Instance()->userDontHaveUsername = false;
        return;
    }
    // Held until the answer: a second start would log in and register again.
    SetLoginInProgress(true);
    UserMethods::RegisterUsernameToFacebook(username, FacebookIntegration::CurrentUserId(), TokenText(),
                                            {this, &FacebookLogin::RegisterFacebookUserVantorraCallback});
}

// A new account goes to the tutorial instead of the main menu. The two name errors are handled as
// after a login, which closes the loop that RegisterAs bounds.
void FacebookLogin::RegisterFacebookUserVantorraCallback(const PlayerPtr& /*user*/, const ErrorPtr& error)
{
    SetLoginInProgress(false);
    if (!error) {
        FacebookIntegration::Instance()->userDontHaveUsername = false;
        TutorialController::Open(true, false);
        StartAppRequestGames();
    } else if (Utils::IsServerError(error, kUnknownUsername)) {
        OnUnknownUsername();
    } else if (Utils::IsServerError(error, ServerError::USER_ALREADY_EXIST)) {
        SelectUsernameFromSuggestions(error);
    }
}

void FacebookLogin::StartAppRequestGames()
{
    // This refers to the integration's own list, so clearing it below keeps a later login from
    // creating the same games again. Without a player the list is left as it is for the next call.
    QStringList& senders = FacebookIntegration::facebookIdsAppRequests();
    if (senders.isEmpty() || !UserMethods::Player())
        return;
    Vantorra::GameMethods::AutoCreateGame(senders, FilePersistantManager::GetCurrentLanguage());
    senders.clear();
}

} // namespace Vorlex
