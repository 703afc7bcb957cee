/*
 * Writes a user's name, picture and level into widgets that the caller owns, with the player's
 * header built on the same name function that serves other users.
 */
#include "teams/tournament/PlayerHeader.h"

#include "account/pictures/ToggleUserImage.h"
#include "framework/emoji/EmojiTextExtension.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/users/UserMethods.h"

namespace Vorlex {

void ShowUpperCaseName(Engine::Label* label, const std::shared_ptr<const TessaroConnector::User>& user)
{
    // A null user and a missing name both become an empty string, so the label is overwritten and
    // keeps no earlier name.
    const QString name = user ? user->usernameStripped().value_or(QString()) : QString();
    Framewell::EmojiTextExtension::DoEmojiText(label, Framewell::LocalizationManager::ToUpper(name));
}

void ShowPlayerHeader(Engine::Label* username, ToggleUserImage* avatar, Engine::Label* level)
{
    const auto player = Vantorra::UserMethods::Player();
    ShowUpperCaseName(username, player);
    avatar->SetImage(player, false);
    level->SetText(Framewell::LocalizationManager::Integer(Vantorra::UserMethods::GetCurrentLevelNumber()));
}

} // namespace Vorlex
