/*
 * Fills one ranking row and opens the person's profile on a tap. Both SetCellData overloads end in
 * SetData, which keeps the user for CellClicked and writes position, picture, name, ranking and
 * background, so a reused cell keeps none of these from its previous row.
 */
#include "social/people/TopListCells.h"

#include "framework/emoji/EmojiTextExtension.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/Shielded.h"
#include "social/profile/PlayerDetailController.h"
#include "social/profile/ProfileController.h"

namespace Vorlex {

using Vantorra::VorlexUser;

void TopListCellController::SetCellData(const std::shared_ptr<VorlexUser>& user, int position)
{
    SetData(user, position);
}

// Global ranking entries have a type of their own, so their fields are copied into a VorlexUser;
// from there both kinds of row share the same display and tap handling.
void TopListCellController::SetCellData(const Vantorra::RankUser& user, int position)
{
    auto person = VorlexUser::WithId(user.ranking.userId);
    person->avatarId = user.avatarId;
    person->facebookId = user.facebookid;
    person->username = user.userName;
    person->ranking = user.ranking.ranking;
    SetData(person, position);
}

// Needs a non-null user. A ranking of 0 shows the localized not-ranked label, and a missing name
// becomes an empty text. Odd positions get the light background: position 3 gives 3 % 2 = 1, so
// light, and position 4 is dark.
void TopListCellController::SetData(const std::shared_ptr<VorlexUser>& user, int position)
{
    m_user = user;
    m_playerPosition->SetText(Framewell::LocalizationManager::Integer(position));
    m_userImage->SetImage(user, false);
    const QString name = user->usernameStripped().value_or("");
    Framewell::EmojiTextExtension::DoEmojiText(m_playerName, Framewell::LocalizationManager::ToUpper(name));
    m_playerRanking->SetText(user->ranking == 0 ? Framewell::Localize("RANKING_LABEL_NOT_RANKED")
                                                : Framewell::LocalizationManager::Integer(user->ranking));
    Item()->setProperty("color", position % 2 == 1 ? m_colorBGLight : m_colorBGDark);
}

void TopListCellController::CellClicked()
{
    Engine::Shielded([&] {
        const auto player = Vantorra::UserMethods::Player();
        if (!m_user || (player && player->userId == m_user->userId))
            return;
        ProfileController::Save();
        PlayerDetailController::Open(m_user);
    });
}

} // namespace Vorlex
