/*
 * Answers the buttons of the new-game screen, with the work of each tap run inside
 * Engine::Shielded. The opponent buttons open another screen, or ask for a random opponent and
 * leave; practice builds its game locally. The invitation buttons share one text from
 * InvitationText, escaped by MyEscapeURL where it travels in a link and passed raw to the share
 * calls. Twitter alone reports back, through OnTwitterShareDone.
 */
#include "home/newgame/NewGameController.h"

#include "connector/environment/FilePersistantManager.h"
#include "framework/core/SocialManager.h"
#include "framework/localization/LocalizationManager.h"
#include "game/round/GameController.h"
#include "gameserver/achievements/AchievementHelper.h"
#include "gameserver/achievements/ActionRules.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/Shielded.h"
#include "platform/native/Device.h"
#include "platform/native/Launcher.h"
#include "social/people/FacebookInvitesController.h"
#include "social/people/PreviousOpponentsController.h"
#include "social/people/VorlexFriendsController.h"

#include <QUrl>

namespace Vorlex {

using Framewell::Localize;
using Platform::Launcher;
using TessaroConnector::FilePersistantManager;

namespace {

QString InvitationText()
{
    // With no player, or a player without a username, the name goes in as an empty text, so the
    // invitation can still be made.
    const auto player = Vantorra::UserMethods::Player();
    return Localize("NEW_GAME_TWITTER_TWEET_TEXT", player ? player->usernameStripped().value_or("") : QString());
}

} // namespace

void NewGameController::FacebookButtonClicked()
{
    Engine::Shielded([&] { FacebookInvitesController::Open(); });
}

void NewGameController::VorlexFriendsClicked()
{
    Engine::Shielded([&] { VorlexFriendsController::Open(); });
}

void NewGameController::PreviousOpponentsClicked()
{
    Engine::Shielded([&] { PreviousOpponentsController::Open(); });
}

void NewGameController::GetRandomOpponent()
{
    Engine::Shielded([&] {
        // No receiver is passed, so this screen learns nothing of the outcome and can close
        // straight away.
        Vantorra::GameMethods::RequestRandomOpponent(FilePersistantManager::GetCurrentLanguage());
        Framewell::NavigationManager::Instance()->Pop();
    });
}

void NewGameController::PracticeModeClicked()
{
    Engine::Shielded([&] {
        const auto game = std::make_shared<Vantorra::Game>();
        game->language = FilePersistantManager::GetCurrentLanguage();
        // The empty round goes in before UpdateRounds, so that the call finds it in the list.
        game->rounds.push_back(std::make_shared<Vantorra::GameRound>());
        game->UpdateRounds();
        GameController::Open(game, AbstractGameController::GameMode::PracticeMode);
    });
}

void NewGameController::SendWhatsAppMessage()
{
    Engine::Shielded([&] { Launcher::Get().ShareText({}, InvitationText()); });
}

void NewGameController::SendTextMessage()
{
    Engine::Shielded([&] {
        using Platform::RuntimePlatform;
        const RuntimePlatform platform = Platform::Device::Get().RunningPlatform();
        // The text "Hi you" gives "sms:?subject=&body=Hi%20you" on Android and in the editor, and
        // "sms:&body=Hi%20you" elsewhere.
        const bool takesSubject = platform == RuntimePlatform::Android || platform == RuntimePlatform::Editor;
        Launcher::Get().OpenUrl((takesSubject ? "sms:?subject=&body=" : "sms:&body=") + MyEscapeURL(InvitationText()));
    });
}

void NewGameController::SendEmailMessage()
{
    Engine::Shielded([&] {
        Launcher::Get().OpenUrl("mailto:?subject=" + MyEscapeURL(Localize("SHARE_VORLEX_MESSAGE_CAPTION"))
                                + "&body=" + MyEscapeURL(InvitationText()));
    });
}

void NewGameController::TwitterFollowersClicked()
{
    Engine::Shielded([&] {
        auto* social = Framewell::SocialManager::Instance();
        if (social->IsTwitterAvailable())
            social->TwitterShare(InvitationText(), {this, &NewGameController::OnTwitterShareDone});
    });
}

void NewGameController::OnTwitterShareDone(bool hasSucceeded)
{
    // A failed share changes nothing; after a successful one the achievement is updated before the
    // popup opens.
    if (!hasSucceeded)
        return;
    Vantorra::Challenge::UpdateChallengeAchievement();
    Vantorra::AchievementHelper::ShowAchievementDetailPopup({});
}

QString NewGameController::MyEscapeURL(const QString& url)
{
    // Reserved signs are encoded too: an "&" in the text becomes "%26" and can't end the body
    // early. The result is plain ASCII, which Latin-1 carries unchanged.
    return QString::fromLatin1(QUrl::toPercentEncoding(url));
}

} // namespace Vorlex
