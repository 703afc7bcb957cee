/*
 * Replays the opponent's moves against the round's clock and shows the score they had reached by
 * now. The first tick after a reset fetches the moves and sorts them by time; later ticks add
 * those that have come due. Without usable times the widget dims, hides its number and leaves the
 * moves alone until the next reset.
 */
#include "game/widgets/PeepingtomWidgetController.h"

#include "framework/localization/LocalizationManager.h"
#include "game/clock/TimeController.h"
#include "game/record/GameResultData.h"
#include "gameserver/model/games/Game.h"
#include "platform/engine/scene/Scene.h"

#include <algorithm>

namespace Vorlex {

namespace {
constexpr qreal kDimmed = 0.5;
}

void PeepingtomWidgetController::Reset()
{
    m_wordcountText->SetText("0");
    m_checkedForOpponentMove = m_opponentMovesHasTimestamps = m_lastMoveProcessed = false;
    m_opponentMoves.clear();
    m_lastProcessed = 0;
    m_opponentScore = 0;
    Engine::SetActive(m_wordcountText, true);
    m_canvasGroup->setOpacity(1);
}

void PeepingtomWidgetController::Tick()
{
    ++ticksPassed;
    // The flag is set as it is read, so the moves are fetched once per reset, on the first tick
    // and not in Reset itself.
    if (!std::exchange(m_checkedForOpponentMove, true))
        CheckForOpponentMoves();
    if (m_opponentMovesHasTimestamps && !m_lastMoveProcessed)
        ProcessMoves();
    // Compared anew on each tick, because either score may have changed; a tie takes the losing
    // colour.
    const bool isLeading = GameResultData::Instance()->totalScore > m_opponentScore;
    m_wordcountText->SetColor(isLeading ? m_leadingColor : m_losingColor);
}

void PeepingtomWidgetController::CheckForOpponentMoves()
{
    const auto& game = GameResultData::Instance()->game;
    if (const auto round = game ? game->CurrentRound() : nullptr) {
        m_opponentMoves = round->OpponentMoves();
        // ProcessMoves stops at the first move that is not yet due, which is only right in time
        // order. Moves with equal times keep their order.
        std::ranges::stable_sort(m_opponentMoves, {}, &Vantorra::GameRoundMove::TimeOffset);
        m_opponentMovesHasTimestamps = std::ranges::any_of(
            m_opponentMoves, [](const Vantorra::GameRoundMove& move) { return move.TimeOffset > 0; });
    }
    if (m_opponentMovesHasTimestamps)
        return;
    // Nobody to race: the opponent has not played yet, or played before moves had times.
    Engine::SetActive(m_wordcountText, false);
    m_canvasGroup->setOpacity(kDimmed);
}

void PeepingtomWidgetController::ProcessMoves()
{
    const GameResultData& record = *GameResultData::Instance();
    const int threshold = TimeController::MillisecondsAt(ticksPassed);
    // Goes on from where the last tick stopped, and takes several moves if several are due, as
    // after a resume at a later tick. With moves at 900 and 1200 and a threshold of 1000, the
    // first is added and the index stays at the second.
    for (; m_lastProcessed < m_opponentMoves.size(); ++m_lastProcessed) {
        const Vantorra::GameRoundMove& move = m_opponentMoves[m_lastProcessed];
        if (move.TimeOffset > threshold)
            return;
        m_opponentScore += record.board ? record.board->TotalScoreForSequence(move.Sequence) : 0;
        m_wordcountText->SetText(Framewell::LocalizationManager::Integer(m_opponentScore));
    }
    m_lastMoveProcessed = true;
}

} // namespace Vorlex
