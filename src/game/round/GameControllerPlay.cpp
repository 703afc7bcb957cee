/*
 * Runs the play of a round, from its clock ticks to its end. Ticks feed the speed goals and time
 * slots, a lifted touch has the traced word checked, and both save the round's progress through
 * KeepRound. When time runs out, control reaches TimeIsOut, a second time if a teammate's booster
 * is there: the first call starts the teammate's moves, the second closes the round.
 * GameResultData holds the shared record, and m_timesUp shuts out later touches and pauses.
 */
#include "game/round/GameController.h"

#include "connector/environment/Environment.h"
#include "game/record/GameResultData.h"
#include "game/rules/Solver.h"
#include "home/statistics/StatsController.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/animation/Tweens.h"
#include "shop/ads/AdsInterstitialController.h"
#include "teams/games/TeamHelpBooster.h"

namespace Vorlex {

using namespace Engine;
using namespace std::chrono_literals;

namespace {

constexpr Seconds kPauseFade = 0.25s;
constexpr Seconds kRestAfterTeammateMove = 0.3s;
constexpr Seconds kStatisticsDelay = 1.25s;

} // namespace

void GameController::OnTick(Seconds elapsed)
{
    ++m_ticksPassed;
    const GameResultData& record = *GameResultData::Instance();
    if (!isPracticeMode())
        m_feats.CheckSpeedGoals(elapsed, record.numberOfRightWords);
    m_widgetController->Tick();
    if (isPracticeMode())
        return;

    if (const auto slotExperience = m_feats.CloseSlot(elapsed, record.numberOfRightWords)) {
        aggregatedXP += *slotExperience;
        m_inkGainedController->SetInkGained(record.GetInkGained());
    }
    // Saves at most once for a whole second: after 11, a tick at 12.2 s saves and sets
    // m_keptSecond to 12, and one at 12.8 s does not. Coming after CloseSlot, the save includes
    // the experience of a slot just closed.
    if (const int second = int(elapsed.count()); second != m_keptSecond) {
        m_keptSecond = second;
        KeepRound();
    }
}

void GameController::TouchEnded()
{
    if (!m_timesUp)
        CheckHeldTrace();
}

void GameController::CheckHeldTrace()
{
    if (!currentMove.Sequence.empty())
        CheckWord();
}

// A word found before is neither accepted nor rejected; its trace is just cleared. KeepRound comes
// last, so that the save covers the word just judged.
void GameController::CheckWord()
{
    if (!LookupWord(currentMove.Sequence))
        WordRejected();
    else if (!IsWordAlreadyFound())
        AcceptWord();
    ResetMove();
    KeepRound();
}

bool GameController::LookupWord(TilePath sequence) const
{
    return Solver::ContainsWord(*board, board->GetWordWithoutSpecialCharacters(sequence));
}

void GameController::AcceptWord()
{
    // The offset follows the tick count, which a kept round restores, so the words of a resumed
    // round go on from the earlier times.
    currentMove.TimeOffset = TimeController::MillisecondsAt(m_ticksPassed);
    WordFound();
    if (!isPracticeMode())
        m_feats.UseTiles(currentMove.Sequence);
    m_widgetController->WordFound(currentMove.Word, currentMove.TotalScore);
}

void GameController::Pause()
{
    if (m_timesUp)
        return;
    boardController->ReleaseTouch();
    SetActive(m_boardContainer, false);
    // A fade begun by ResumeGameClicked may still be running, and would pull the opacity down
    // again.
    Tween::KillAll(m_pauseView);
    m_pauseView->setOpacity(1);
    SetActive(m_pauseView, true);
}

void GameController::ResumeGameClicked()
{
    Engine::Shielded([&] {
        // The visible board marks a resume under way, so a second tap during the fade does not
        // start another. The clock goes on only when the fade is done.
        if (IsActive(m_boardContainer))
            return;
        SetActive(m_boardContainer, true);
        Tweens::Fade(m_pauseView, 0, kPauseFade).OnComplete({this, &GameController::Resume});
    });
}

void GameController::Resume()
{
    timeController->UnpauseTimer();
    SetActive(m_pauseView, false);
}

void GameController::TimeIsOut()
{
    m_timesUp = true;
    if (const auto teamHelp = FindTeamHelp()) {
        // Taken out first, the booster is not found by the second call, which then closes the
        // round. The save after it names no teammate, so a round taken up again does not replay
        // the help.
        std::erase(m_boosters, teamHelp);
        KeepRound();
        StartRoutine(PlayTeamHelp(teamHelp));
        return;
    }
    if (TessaroConnector::Environment::IsDevelopment() && m_developmentScore >= 0)
        GameResultData::Instance()->totalScore = m_developmentScore;
    // A word still held when time runs out counts here, as TouchEnded ignores it once m_timesUp is
    // set.
    CheckHeldTrace();
    KeepRound();
    wordController->ResetWordLabel();
    if (!isPracticeMode())
        m_feats.ReportAchievements();
    LoadAd();
    HandleGameOver();
    m_boosters.clear();
}

// Takes the booster by value, which keeps it alive across the waits after m_boosters has let it
// go.
Routine GameController::PlayTeamHelp(std::shared_ptr<TeamHelpBooster> booster)
{
    boardController->DisableTileInput();
    CheckHeldTrace();
    boardController->UnselectAll();

    GameResultData::Instance()->SolveBoard();
    const auto moves = booster->GetBoosterMovesWithPossibleMoves(GameResultData::Instance()->listAllMoves);
    m_teamSection->AnimateBoosterActivated();

    for (const Vantorra::GameRoundMove& move : moves) {
        boardController->FlashSequenceAnimated(move.Sequence);

        // The solver spells in dictionary form, but the record holds words as the tiles show them.
        currentMove = {.Sequence = move.Sequence,
                       .Word = QString::fromStdString(board->WordForSequence(move.Sequence))};
        wordController->UpdateWordLabel(currentMove.Word);
        // The teammate's words pass the same check as the player's, so one already found is not
        // accepted twice.
        CheckHeldTrace();
        // Four tiles wait four flash steps plus 0.3 s, so the wait grows with the word.
        co_await (BoardController::kFlashStep * move.Sequence.size() + kRestAfterTeammateMove);
    }
    TimeIsOut();
}

void GameController::OnDoneButton()
{
    Engine::Shielded([&] {
        if (!timeController->isTimeRunning)
            return;
        LoadAd();
        timeController->isTimeRunning = false;
        m_timesUp = true;
        CloseBoard();
        Invoke(&GameController::ShowStatsView, kStatisticsDelay);
        m_boosters.clear();
    });
}

void GameController::LoadAd()
{
    GetComponent<AdsInterstitialController>(Item())->LoadAd();
}

void GameController::ShowStatsView()
{
    const GameResultData& record = *GameResultData::Instance();
    StatsController::Open(record.game, record.currentGameRound);
}

} // namespace Vorlex
