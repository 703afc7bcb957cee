/*
 * Shows the player's final place and prize, fills the strip with the week's leaderboard and takes
 * the claim. The labels, the prize and the cards are set up in OnWillShow, the button and the
 * scroll to the player in OnShown, and OnHidden takes the cards away again. A flag stored under
 * the tournament's id links the claim to later visits: ClaimTournamentPrice writes it and OnShown
 * reads it to decide whether the button works.
 */
#include "teams/tournament/TournamentRewardController.h"

#include "account/pictures/ToggleUserImage.h"
#include "connector/environment/FilePersistantManager.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/tournaments/TournamentHelper.h"
#include "gameserver/api/tournaments/TournamentMethods.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"
#include "teams/tournament/PlayerHeader.h"

namespace Vorlex {

using namespace Vantorra;
using Framewell::Localize;
using Framewell::LocalizeCount;
using TessaroConnector::FilePersistantManager;

namespace {

// The last places, from 0, of each pile of coins.
constexpr int kLastOfTrophies = 2;
// Counted from 0, so this pile covers the 4th to the 9th place.
constexpr int kLastOfThirdPile = 8;
constexpr int kLastOfSecondPile = 15;

bool IsRewardClaimed()
{
    // Without a tournament the answer is false: nothing can have been claimed.
    const auto tournament = TournamentMethods::tournament();
    return tournament && FilePersistantManager::IsTournamentRewardClaimed(tournament->tournamentId);
}

} // namespace

void TournamentRewardController::OnWillShow()
{
    // Has to come before the branch below, which clears the amount for someone who is not on the
    // leaderboard.
    SetLabels();
    const auto me = TournamentHelper::GetMyWeeklyTournamentParticipant();
    if (me) {
        SetPrizePicture(TournamentHelper::GetMeWeeklyPlacement());
    } else {
        // Someone who is not on the leaderboard has won nothing, though the placement reads as the leader's.
        Engine::SetActive(m_throphy, false);
        Engine::SetActive(m_coinPack, false);
        m_claimAmount->SetText({});
    }
    // CreateCells reads both the participants and the kind of score, so they must be set first.
    m_tableViewController->participants = TournamentMethods::weeklyLeaderboard();
    m_tableViewController->dailyScore = false;
    m_tableViewController->CreateCells();
    m_tableViewController->ResetToStart();
}

void TournamentRewardController::SetLabels()
{
    ShowPlayerHeader(m_username, m_avatar, m_levelIndicator);
    m_placeDaily->SetText(Localize("TOURNAMENT_ROUND_SUMMARY_PLACE_X", TournamentHelper::GetMeWeeklyPlacement() + 1));
    m_totalPlayers->SetText(
        LocalizeCount("TOURNAMENT_PANEL_OF_X_PLAYERS", TournamentHelper::GetNumberOfParticipants()));
    if (const auto me = TournamentHelper::GetMyWeeklyTournamentParticipant(); me && me->reward)
        m_claimAmount->SetText(Framewell::LocalizationManager::Integer(me->reward->amount));
}

void TournamentRewardController::SetPrizePicture(int placement)
{
    // The trophy is hidden first and shown again only for the top three, so none is left over from
    // an earlier call. Placement 8, the 9th place, still gets pile 3, placement 9 gets pile 2 and
    // placement 16, the 17th place, gets pile 1.
    Engine::SetActive(m_throphy, false);
    Engine::SetActive(m_coinPack, true);
    if (placement <= kLastOfTrophies) {
        m_coinPack->SetSource(m_coinPack4);
        m_throphy->SetSource(placement == 0 ? m_trophyGold : placement == 1 ? m_trophySilver : m_trophyBronze);
        Engine::SetActive(m_throphy, true);
    } else if (placement <= kLastOfThirdPile) {
        m_coinPack->SetSource(m_coinPack3);
    } else if (placement <= kLastOfSecondPile) {
        m_coinPack->SetSource(m_coinPack2);
    } else {
        m_coinPack->SetSource(m_coinPack1);
    }
}

void TournamentRewardController::OnShown()
{
    m_claimButton->SetInteractable(!IsRewardClaimed());
    // A player who is not on the leaderboard has placement 0 here, and for that the strip stays
    // where it is.
    m_tableViewController->AnimateToPlayer(TournamentHelper::GetMeWeeklyPlacement());
}

void TournamentRewardController::ClaimTournamentPrice()
{
    // The flag is stored before the claim is made, and the button goes dead after it. Pop stands
    // outside the condition, so the screen also closes when there is no tournament.
    Engine::Shielded([&] {
        if (const auto tournament = TournamentMethods::tournament()) {
            FilePersistantManager::SetTournamentRewardClaimed(tournament->tournamentId);
            TournamentMethods::ClaimTournamentPrice();
            m_claimButton->SetInteractable(false);
        }
        Framewell::NavigationManager::Instance()->Pop();
    });
}

void TournamentRewardController::OnHidden()
{
    // CreateCells only adds cards, so without this the next showing would put a second set behind
    // the first.
    m_tableViewController->ResetTableView();
}

} // namespace Vorlex
