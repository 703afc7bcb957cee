/*
 * Fills the score panel for one move, taking the word from the record's board and the total from
 * the move itself.
 */
#include "home/statistics/SummaryController.h"

#include "framework/localization/LocalizationManager.h"
#include "game/record/GameResultData.h"
#include "game/rules/Board.h"

namespace Vorlex {

using Framewell::Localize;
using Framewell::LocalizeCount;

void SummaryController::UpdateSummary(const Vantorra::GameRoundMove& move)
{
    const Board& board = *GameResultData::Instance()->board;
    Show(QString::fromStdString(board.WordForSequence(move.Sequence)), move.TotalScore,
         Board::LengthScoreForSequence(move.Sequence));
}

void SummaryController::EmptySummary()
{
    Show(Localize("GAME_OVER_BEST_WORD_NO_WORDS"), 0, 0);
}

void SummaryController::Show(const QString& word, int totalScore, int lengthScore)
{
    m_wordFound->SetText(word);
    m_longPoints->SetText(LocalizeCount("X LENGTH POINTS", lengthScore));
    // Letter points are what remains after the length points: a total of 14 with 5 for length
    // leaves 9, so the two parts add up to the total.
    m_wordPoints->SetText(LocalizeCount("X LETTER POINTS", totalScore - lengthScore));
    m_totalPoints->SetText(LocalizeCount("X POINTS", totalScore));
}

} // namespace Vorlex
