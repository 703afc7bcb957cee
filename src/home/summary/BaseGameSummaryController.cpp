/*
 * Fills a game's summary from the shared `game` pointer and leads from its round rows to the
 * statistics. SetViewData refreshes rows, players and buttons in one pass, and CheckWonOrLostGames
 * uses ids kept in the preferences to notice a newly finished game. Both need a game to be set;
 * GotoStatsView also copes with none.
 */
#include "home/summary/BaseGameSummaryController.h"

#include "framework/core/Numbers.h"
#include "game/round/GameController.h"
#include "gameserver/api/users/UserMethods.h"
#include "home/statistics/StatsController.h"
#include "platform/engine/Shielded.h"
#include "platform/native/Preferences.h"

#include <array>

namespace Vorlex {
namespace {

constexpr auto kSeenGamesKey = "playedGamesIDs";
constexpr int kMostSeenGames = 100;

} // namespace

void BaseGameSummaryController::SetViewData()
{
    const bool isResigned = ShowsAsResigned(*game);
    const std::array rows{m_roundController1, m_roundController2, m_roundController3};
    for (size_t index = 0; index < rows.size(); ++index) {
        // A game with two rounds hides the third row, and rounds beyond the third have no row.
        const bool hasRound = index < game->rounds.size();
        Engine::SetActive(rows[index]->Item(), hasRound);
        if (hasRound)
            rows[index]->SetRoundsData(*game->rounds[index], game->round, isResigned);
    }

    m_mySide->SetPlayerData(Vantorra::UserMethods::Player(), true);
    m_mySide->SetScoreGameSummaryView(game->MyScore(), isResigned);
    m_opponentSide->SetPlayerData(game->Opponent(), true);
    m_opponentSide->SetScoreGameSummaryView(CalculateOpponentScore(), isResigned);

    if (gameSummaryBottomController) {
        gameSummaryBottomController->SetButtonStates(*game);
        gameSummaryBottomController->SetTotalText(*game);
    }
}

int BaseGameSummaryController::CalculateOpponentScore() const
{
    qint64 total = 0;
    for (const auto& round : game->rounds) {
        // If the opponent scored 30 and 45 but the player has yet to play the second round, the
        // total is 30.
        if (round->round <= game->round && round->MeDone() && round->OpponentDone())
            total += round->OpponentScore();
    }
    // The server's round scores may add up to more than the total's 32 bits hold.
    return Framewell::Numbers::ClampedTo<int>(total);
}

void BaseGameSummaryController::StartGame(AbstractGameController::GameMode gameMode)
{
    GameController::Open(game, gameMode);
}

void BaseGameSummaryController::GotoStatsView(int round)
{
    Engine::Shielded([&] {
        // A team summary shown again after its game was resigned has no game, and a game may have fewer rounds than
        // rows.
        if (!game || round < 0 || std::size_t(round) >= game->rounds.size())
            return;
        if (ShowsAsResigned(*game) || !game->rounds[round]->MeDone())
            return;
        // The mode is set before Open, which reads it to decide whether the round needs a board.
        AbstractGameController::SetCurrentGameMode(AbstractGameController::GameMode::NormalGame);
        StatsController::Open(game, game->rounds[round]);
    });
}

void BaseGameSummaryController::CheckWonOrLostGames()
{
    Platform::Preferences& preferences = Platform::Preferences::Get();
    // Skipping empty parts turns an empty preference into an empty list instead of one with a
    // blank id.
    QStringList seen = preferences.GetString(kSeenGamesKey).split('_', Qt::SkipEmptyParts);
    const QString id = QString::number(game->id);
    // An unfinished game is not stored, so its end is still noticed on a later call.
    if (!game->IsFinished() || seen.contains(id))
        return;
    // New ids go to the end, so the first is the oldest and makes room.
    if (seen.size() >= kMostSeenGames)
        seen.removeFirst();
    seen.append(id);
    preferences.SetString(kSeenGamesKey, seen.join('_'));
    UpdateWonLostUI();
}

} // namespace Vorlex
