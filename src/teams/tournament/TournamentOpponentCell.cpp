/*
 * Fills one participant's cell for either of two uses. SetCellData writes the person, rank and
 * score, and marks the cell as an ordinary card; a top-list row then also gets
 * SetTopListPositionIncidator, which marks it as such and adds the movement arrow and the row
 * colour. The stored user is what a later tap opens.
 */
#include "teams/tournament/TournamentOpponentCell.h"

#include "framework/core/Numbers.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/model/tournaments/Tournament.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"
#include "social/profile/PlayerDetailController.h"
#include "teams/tournament/PlayerHeader.h"

namespace Vorlex {

void TournamentOpponentCell::SetCellData(int currentRank, const std::shared_ptr<Vantorra::VorlexUser>& user,
                                         int currentScore)
{
    // Cleared on each fill, so for a top-list row this method has to run before the position
    // indicator is set.
    m_isTopListCell = false;
    m_user = user;
    ShowUpperCaseName(m_username, user);
    m_rank->SetText(Framewell::LocalizationManager::Integer(currentRank));
    m_score->SetText(Framewell::LocalizationManager::Integer(currentScore));
    // Without a user the level reads 1.
    m_userRanking->SetText(Framewell::LocalizationManager::Integer(user ? user->GetLevel() : 1));
    m_avatar->SetImage(user, false);
}

void TournamentOpponentCell::SetTopListPositionIncidator(int oldPosition, int newPosition, int /*score*/,
                                                         const QString& upArrow, const QString& downArrow)
{
    m_isTopListCell = true;
    // Hidden first, because the cell may still show the movement of earlier data; an unchanged or
    // unknown old position then leaves both hidden.
    Engine::SetActive(m_positionGain, false);
    Engine::SetActive(m_arrow, false);
    // The old position is the server's, and may be any number.
    using Framewell::Numbers::SaturatingDifference;
    if (oldPosition != Vantorra::TournamentStats::kNoPosition) {
        // A smaller position is a better one: from 7 to 3 gives the up arrow with 4, from 3 to 7
        // the down arrow with 4. The larger number always goes first, so the places shown are
        // positive.
        if (newPosition < oldPosition)
            ShowMovement(upArrow, SaturatingDifference(oldPosition, newPosition));
        else if (newPosition > oldPosition)
            ShowMovement(downArrow, SaturatingDifference(newPosition, oldPosition));
    }
    // The background is optional. Position 4 gets the dark colour, position 5 the light one.
    if (m_background)
        m_background->setProperty("color", newPosition % 2 == 0 ? m_colorBGDark : m_colorBGLight);
}

void TournamentOpponentCell::ShowMovement(const QString& arrowIcon, int places)
{
    // The arrow is held as a plain item, so its icon is set by property name; the QML item must
    // have a `name` property that selects the icon.
    m_arrow->setProperty("name", arrowIcon);
    m_positionGain->SetText(Framewell::LocalizationManager::Integer(places));
    Engine::SetActive(m_arrow, true);
    Engine::SetActive(m_positionGain, true);
}

void TournamentOpponentCell::CellClicked()
{
    Engine::Shielded([&] { PlayerDetailController::Open(m_user); });
}

} // namespace Vorlex
