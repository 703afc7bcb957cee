/*
 * Runs the steps shared by different kinds of round: it gathers pressed tiles into the current
 * move, books the move as found or rejected, and closes the round. IsWordAlreadyFound tests for a
 * repeat and scores a new move, WordFound enters it in the shared record, and outside practice the
 * experience it brings also renews the ink. HandleGameOver solves the board at once and opens the
 * results after a delay.
 */
#include "game/round/AbstractGameController.h"

#include "framework/localization/LocalizationManager.h"
#include "game/record/GameResultData.h"
#include "game/round/GameHelper.h"
#include "game/sound/SoundPlayer.h"
#include "home/header/HeaderController.h"
#include "home/results/GameOverController.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/animation/Tweens.h"

#include <utility>

namespace Vorlex {

using namespace Engine;
using namespace std::chrono_literals;

namespace {

constexpr Seconds kResultsDelay = 2.75s;
constexpr qreal kShakeDistance = 20;
constexpr Seconds kShakeStep = 0.05s;
constexpr int kShakeCount = 3;

PerRun<AbstractGameController::GameMode> s_currentGameMode;

int ExperienceForLength(qsizetype letters)
{
    if (letters >= 8)
        return 5;
    if (letters == 7)
        return 3;
    return letters == 6 ? 2 : 0;
}

} // namespace

AbstractGameController::GameMode AbstractGameController::currentGameMode()
{
    return *s_currentGameMode;
}

void AbstractGameController::SetCurrentGameMode(GameMode mode)
{
    *s_currentGameMode = mode;
}

std::chrono::seconds AbstractGameController::RoundLength()
{
    return isTournamentMode() || isTeamPlayMode() ? 60s : 120s;
}

void AbstractGameController::SetCurrentlyPressedTile(const TileController& tile)
{
    // The sound goes by the letters traced before this one is added, so the first tile of a word
    // passes 0.
    SoundPlayer::Get().PlayClickSound(int(currentMove.Word.size()));
    currentMove.Word += tile.Letter();
    currentMove.Sequence.push_back(tile.Id());
    wordController->UpdateWordLabel(currentMove.Word);
}

bool AbstractGameController::IsWordAlreadyFound()
{
    // The record compares words, not paths, so the same word traced over other tiles is also a
    // repeat.
    if (GameResultData::Instance()->HasMove(currentMove)) {
        SoundPlayer::Get().PlayRepeatSound();
        return true;
    }
    currentMove.TotalScore = board->TotalScoreForSequence(currentMove.Sequence);
    SoundPlayer::Get().PlayCorrectSound(GameHelper::GetSoundScore(currentMove.TotalScore));
    return false;
}

void AbstractGameController::WordFound()
{
    GameResultData& record = *GameResultData::Instance();
    currentMove.TotalScore = board->TotalScoreForSequence(currentMove.Sequence);
    record.AddFoundWord(currentMove);
    ShowScore(record.totalScore);
    if (!isPracticeMode())
        CalculateXp();
    wordController->UpdateMovingLabels(currentMove.TotalScore);
}

void AbstractGameController::ShowScore(int totalScore)
{
    HeaderController::Instance()->SetTitle(Framewell::LocalizationManager::Integer(totalScore), false);
}

void AbstractGameController::CalculateXp()
{
    // Waiting experience is paid out once: with 4 waiting, a word of seven letters adds 4 + 3 = 7
    // and leaves 0 waiting. Even a sum of 0 goes to AddXP, which then works out the ink with the
    // new accuracy.
    GameResultData::Instance()->AddXP(std::exchange(aggregatedXP, 0) + ExperienceForLength(currentMove.Word.size()));
}

void AbstractGameController::WordRejected()
{
    SoundPlayer::Get().PlayErrorSound();
    AnimateFailFeedback();
    ++GameResultData::Instance()->numberOfWrongWords;
}

void AbstractGameController::AnimateFailFeedback()
{
    // Finishing the running shake first lets the next one start from where that one ends rather
    // than in mid-swing.
    m_shake.Complete();
    Sequence shake(this);
    for (const qreal x : {kShakeDistance, -kShakeDistance, 0.0})
        shake.Append(Tweens::Shift(m_wordControllerPosition, {x, 0}, kShakeStep));
    m_shake = shake.SetLoops(kShakeCount);
}

void AbstractGameController::HandleGameOver()
{
    CloseBoard();
    Invoke(&AbstractGameController::ShowGameOverScene, kResultsDelay);
    wordController->SetEnabled(false);
}

void AbstractGameController::CloseBoard()
{
    // Needs the board to be in the record still, since SolveBoard reads it from there.
    GameResultData::Instance()->SolveBoard();
    boardController->inputDisabled = true;
    boardController->AnimateDropTiles();
    SoundPlayer::Get().PlayEndSound();
    timeController->StopSound();
}

void AbstractGameController::ShowGameOverScene()
{
    GameOverController::Open();
}

} // namespace Vorlex
