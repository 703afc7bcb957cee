/*
 * Runs the screen that shows one round's words and scores. Open stores the game and round on the
 * single screen instance and pushes it; OnWillShow fills it by mode, OnShown handles achievements
 * and starts following refreshes, and OnHidden stops that and restores the layout. In a game
 * against an opponent the set-up step writes the shared GameResultData record. The word table
 * reads moves and board from that record, so it has to be ready before the table generates its
 * data.
 */
#include "home/statistics/StatsController.h"

#include "connector/environment/FilePersistantManager.h"
#include "framework/localization/LocalizationManager.h"
#include "game/record/GameResultData.h"
#include "game/replay/ReplayController.h"
#include "game/round/AbstractGameController.h"
#include "game/round/RoundBoards.h"
#include "gameserver/achievements/AchievementHelper.h"
#include "gameserver/api/achievements/AchievementMethods.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"

namespace Vorlex {

using namespace Engine;
using Framewell::Localize;
using Vantorra::AchievementHelper;
using Vantorra::UserMethods;
using Mode = AbstractGameController;

namespace {
constexpr int kTableHeight = 200;
constexpr int kTournamentTableHeight = 150;
} // namespace

void StatsController::Open(std::shared_ptr<Vantorra::Game> game, std::shared_ptr<Vantorra::GameRound> gameRound)
{
    // The push would be refused, and a second tap must not swap the round that is sliding in.
    if (Framewell::NavigationManager::Instance()->IsRunningAction())
        return;

    StatsController& screen = Get();
    // A round without a board stops here, before any member changes, because SetUpGame later puts
    // the result of the same lookup into the record and the word table dereferences it. In these
    // modes the game must not be null.
    if (Mode::isGameAgainstOpponent() && !RoundBoards::FromServer(*game, gameRound.get())) {
        screen.View()->ShowConnectionErrorPopup();
        return;
    }

    const GameResultData& record = *GameResultData::Instance();
    // Compares pointers, not round numbers: only the very round object that the record still holds
    // brings its distance along, and any other round gives 0. It is read now because SetUpGame
    // resets the record.
    screen.m_uncountedDistance = record.currentGameRound == gameRound ? record.swipeDistance() : 0;
    screen.m_game = std::move(game);
    // Copied before the next line moves gameRound away. Both members start as the same object and
    // part only when TakeCachedRound replaces m_gameRound.
    screen.m_openedRound = gameRound;
    screen.m_gameRound = std::move(gameRound);
    screen.PushScreen();
}

void StatsController::SetTournamentStats(Vantorra::TournamentHelper::ClimbingState state,
                                         const Vantorra::Leaderboard& window)
{
    Get().m_tournamentData->SetTournamentData(state, window);
}

QString StatsController::TitleOf(const Vantorra::GameRound* gameRound)
{
    // Rounds count from zero, so round 0 is titled as 1. The number is widened to 64 bits before
    // the addition.
    if (Mode::isGameAgainstOpponent() && gameRound)
        return Localize("Round X", qint64{gameRound->round} + 1);
    return "TOURNAMENT_ROUND_SUMMARY_TITLE";
}

void StatsController::OnWillShow()
{
    // SelectFoundWords, called further down, returns at once when this is already true, so a value
    // left from the last showing would keep the table from reloading.
    m_foundWordsSelected = false;
    m_foundWordsToggle->SetOn(true);
    View()->HeaderTitle = TitleOf(m_gameRound.get());
    if (Mode::isTournamentMode())
        SetUpTournament();
    else if (Mode::isGameAgainstOpponent())
        SetUpGame();
    else
        SetUpPractice();
    m_tableViewController->GenerateData();

    m_boardMiniController->CreateBoard();
    m_boardMiniController->SetTinyBoardButtonData();
    m_allWordsText->SetText(Localize("All words (X)", GameResultData::Instance()->allWords.size()));

    // Outside a game against an opponent the pointer is null, which hides the replay button, as
    // does an opponent id of zero or below.
    const auto opponent = Mode::isGameAgainstOpponent() ? m_game->Opponent() : nullptr;
    SetActive(m_replayButton, opponent && opponent->userId > 0);
    SelectFoundWords();
    m_tableViewController->OnWillShow();
}

void StatsController::SetUpTournament()
{
    SetActive(m_playerData, false);
    SetActive(m_tournamentData->Item(), true);
    m_tableViewController->tableView->setImplicitHeight(kTournamentTableHeight);
}

void StatsController::SetUpPractice()
{
    m_mySide->SetPlayerData(UserMethods::Player(), false);
    // Practice shows the record as it stands, without the reset that SetUpGame does.
    m_mySide->SetPracticeModeScore(*GameResultData::Instance());
}

// Replaces m_game and m_gameRound together, and returns true only then. An equal lastUpdated means
// nothing new. The round is found by its number, not its position, and a copy in which it is
// missing, not yet played by the player or without a board is refused, so the screen keeps the
// round it has.
bool StatsController::TakeCachedRound()
{
    // Only a game of the lists is cached; a team game's id may be any of theirs.
    if (!Mode::isNormalGameMode() || !m_game || !m_gameRound)
        return false;
    const auto cached = Vantorra::GameMethods::GetGameFromCache(m_game->id);
    if (!cached || cached->lastUpdated == m_game->lastUpdated)
        return false;
    const auto round = std::ranges::find(cached->rounds, m_gameRound->round, &Vantorra::GameRound::round);
    if (round == cached->rounds.end() || !(*round)->MeDone() || !RoundBoards::FromServer(*cached, round->get()))
        return false;
    m_game = cached;
    m_gameRound = *round;
    return true;
}

void StatsController::FollowGame()
{
    if (!TakeCachedRound())
        return;
    // The record changes before GenerateMoves, which reads currentGameRound from it. Its board and
    // solved words stay as SetUpGame left them, since the round number is the same.
    GameResultData& record = *GameResultData::Instance();
    record.game = m_game;
    record.currentGameRound = m_gameRound;
    m_opponentSide->SetPlayerData(m_game->Opponent(), false);
    m_opponentSide->SetScoreStatsView(*m_gameRound, true);
    // GenerateMoves rather than GenerateData, so a refresh does not repeat the best word check.
    m_tableViewController->GenerateMoves();
    m_tableViewController->SwapActiveContent(!m_foundWordsSelected);
}

void StatsController::ReadGame()
{
    if (Mode::isNormalGameMode() && m_game)
        Vantorra::GameMethods::GetGame(m_game->id, {});
}

void StatsController::SetUpGame()
{
    // The round's answer, or a read of the game, may have brought the opponent's turn since the round was opened.
    TakeCachedRound();
    GameResultData& record = *GameResultData::Instance();
    // The reset comes before the assignments so that it cannot undo them, and the board is set
    // before SolveBoard works on it.
    record.ResetGameResultData();
    record.board = RoundBoards::FromServer(*m_game, m_gameRound.get());
    record.game = m_game;
    record.currentGameRound = m_gameRound;
    record.SolveBoard();

    m_mySide->SetPlayerData(UserMethods::Player(), false);
    m_mySide->SetScoreStatsView(*m_gameRound, false);
    m_opponentSide->SetPlayerData(m_game->Opponent(), false);
    m_opponentSide->SetScoreStatsView(*m_gameRound, true);
}

void StatsController::SelectFoundWords()
{
    Engine::Shielded([&] {
        // The exchange sets the flag and tests its old value in one step, so choosing the list
        // that is already shown does not reload it and lose the scroll position.
        if (std::exchange(m_foundWordsSelected, true))
            return;
        m_tableViewController->SwapActiveContent(false);
        SetActive(m_allWordsBookIcon, false);
        SetActive(m_opponentSide->Item(), Mode::isGameAgainstOpponent());
    });
}

void StatsController::SelectAllWords()
{
    Engine::Shielded([&] {
        if (!std::exchange(m_foundWordsSelected, false))
            return;
        m_tableViewController->SwapActiveContent(true);
        SetActive(m_opponentSide->Item(), false);
        SetActive(m_allWordsBookIcon, true);
    });
}

void StatsController::OnReplayPressed()
{
    Engine::Shielded([&] { ReplayController::Open(m_gameRound); });
}

void StatsController::OnEnable()
{
    if (Mode::isTournamentMode())
        m_tournamentData->StartAnimations();
}

void StatsController::OnShown()
{
    if (Mode::isTutorialMode())
        TessaroConnector::FilePersistantManager::SetTutorialPlayed();
    if (!Mode::isPracticeMode())
        CheckAchievements();
    // The opponent's turn shows as soon as an answer brings it, as on home.
    Vantorra::GameMethods::GameListRefreshedEvent().Unsubscribe(this);
    // The removal just before keeps this at one subscription even if OnShown runs twice without
    // OnHidden between, so a refresh calls FollowGame once.
    Vantorra::GameMethods::GameListRefreshedEvent().Subscribe(this, &StatsController::FollowGame);
}

void StatsController::CheckAchievements()
{
    // A copy, so that the distance is not written into the shared round. A distance of 340 is
    // passed on the first showing and 0 when the screen is shown again without a new Open. Outside
    // practice mode the opened round must not be null.
    Vantorra::GameRound round = *m_openedRound;
    round.swipeDistance = std::exchange(m_uncountedDistance, 0);
    AchievementHelper::CheckAchivementsForRound(round);
    AchievementHelper::CheckAchivementsForWord(m_tableViewController->MyMoves());
    if (!Vantorra::AchievementMethods::newlyCompletedAchievements().empty())
        AchievementHelper::ShowAchievementDetailPopup({});
}

// The same instance serves all modes, so what a tournament round or the list of all words has
// hidden, shown or resized must be put back for the next round.
void StatsController::OnHidden()
{
    Vantorra::GameMethods::GameListRefreshedEvent().Unsubscribe(this);
    SetActive(m_allWordsBookIcon, false);
    SetActive(m_opponentSide->Item(), true);
    SetActive(m_playerData, true);
    SetActive(m_tournamentData->Item(), false);
    m_tableViewController->tableView->setImplicitHeight(kTableHeight);
}

} // namespace Vorlex
