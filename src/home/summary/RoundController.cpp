/*
 * Fills one round row of a summary. SetRoundsData picks one of three looks: the bar alone for a
 * resigned game, scores and bar for a round the player has done, or turn texts for one still to be
 * played. The first two end in MoveBarTo, which animates the bar only when its target changes.
 */
#include "home/summary/RoundController.h"

#include "framework/localization/LocalizationManager.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/scene/Scene.h"

namespace Vorlex {

using namespace Engine;
using Framewell::Localize;
using Framewell::LocalizeCount;
using Vantorra::GameRound;

namespace {

constexpr qreal kEvenShare = 0.5;
// The bar's fixed share while the opponent's result is still out, whatever the player scored.
constexpr qreal kWaitingShare = 0.25;
constexpr Seconds kBarTime{1};

qreal PlayersShare(const GameRound& round)
{
    const qint64 total = round.MyScore() + round.OpponentScore();
    // Two zero scores would divide by zero, so they count as even. The clamp keeps both sides
    // visible: 300 to 0 gives 0.9 instead of 1, 0 to 300 gives 0.2, and 150 to 50 gives 0.75
    // unchanged.
    return total == 0 ? kEvenShare : std::clamp(qreal(round.MyScore()) / qreal(total), 0.2, 0.9);
}

/// Each table writes the count as it stands in a line, since lower-casing the capitals would lose German's nouns.
QString WordCount(size_t words)
{
    return LocalizeCount("X words", words);
}

} // namespace

void RoundController::SetRoundsData(const GameRound& gameRound, int currentRound, bool gameIsResigned)
{
    if (m_roundText)
        m_roundText->SetText(Framewell::LocalizationManager::ToUpper(Localize("Round X", qint64{gameRound.round} + 1)));

    // The two flags are never both true, so exactly one of the three looks applies; the score bar
    // is shared by two of them.
    const bool showsNumbers = !gameIsResigned && gameRound.MeDone();
    SetActive(m_hideForResignGame, showsNumbers);
    SetActive(m_scoreBar, showsNumbers || gameIsResigned);
    SetActive(m_notYetPlayed, !showsNumbers && !gameIsResigned);

    // A resigned game must not keep the bars of the game that was shown before it.
    if (gameIsResigned)
        MoveBarTo(gameRound.MeDone() && gameRound.OpponentDone() ? PlayersShare(gameRound) : kEvenShare);
    else if (showsNumbers)
        ShowNumbers(gameRound);
    else
        ShowWhoseTurn(gameRound.round, currentRound);
}

void RoundController::ShowNumbers(const GameRound& gameRound)
{
    const bool isWaiting = gameRound.WaitingForOpponent();
    m_leftScore->SetText(Framewell::LocalizationManager::Integer(gameRound.MyScore()));
    m_leftNumberOfWords->SetText(WordCount(gameRound.MyMoves().size()));
    m_rightScore->SetText(Framewell::LocalizationManager::Integer(gameRound.OpponentScore()));
    // An opponent score of 0 shows no words, even if moves are recorded.
    m_rightNumberOfWords->SetText(WordCount(gameRound.OpponentScore() == 0 ? 0 : gameRound.OpponentMoves().size()));
    m_waitingText->SetText(Localize("WAITING"));
    SetActive(m_rightScore, !isWaiting);
    SetActive(m_rightNumberOfWords, !isWaiting);
    SetActive(m_waitingText, isWaiting);
    MoveBarTo(isWaiting ? kWaitingShare : PlayersShare(gameRound));
}

void RoundController::ShowWhoseTurn(int round, int currentRound)
{
    // Only the current round carries the turn texts; the other unplayed rounds show dashes.
    m_myTurnText->SetText(round == currentRound ? Localize("YOUR TURN") : "-");
    m_opponentTurnText->SetText(round == currentRound ? Localize("HIDDEN") : "-");
}

void RoundController::MoveBarTo(qreal value)
{
    // The periodic refreshes pass the same share again; returning here keeps the bar from dropping
    // to zero and growing anew each time.
    if (std::exchange(m_barValue, value) == value)
        return;
    // The old tween must stop first, or it would go on writing its own shares over the new ones.
    m_barTween.Kill();
    m_scoreBar->SetFillAmount(0);
    m_barTween =
        Tweens::Value(m_scoreBar, 0, value, kBarTime, [this](qreal share) { m_scoreBar->SetFillAmount(share); });
}

} // namespace Vorlex
