/*
 * Collects what happens in a round and derives its statistics. Accepted words enter through
 * AddFoundWord, which updates the moves, the set of words, the counts and the score; AddXP then
 * adds experience and works out the ink from those counts. SolveBoard fills separate collections
 * with the words the board holds, so that the player's best can be set against what was possible.
 */
#include "game/record/GameResultData.h"

#include "framework/core/Numbers.h"
#include "game/rules/Solver.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "platform/native/Preferences.h"

#include <algorithm>
#include <cmath>

namespace Vorlex {

using Vantorra::CommerceMethods;
using Move = GameResultData::Move;

namespace {

constexpr float kStraightStep = 12;
constexpr float kDiagonalStep = 17;
constexpr double kExperiencePerInk = 10;
constexpr double kMaxBaseInk = 10;

int TileCount(const Move& move)
{
    return int(move.Sequence.size());
}

template <class Measure>
std::optional<Move> FirstWithMost(const std::vector<Move>& moves, Measure measure)
{
    // For an empty list max_element returns the end iterator, which must not be dereferenced.
    if (moves.empty())
        return std::nullopt;
    return *std::ranges::max_element(moves, {}, measure);
}

} // namespace

void GameResultData::ResetGameResultData()
{
    floatSwipeDistance = 0;
    totalScore = 0;
    numberOfRightWords = 0;
    numberOfWrongWords = 0;
    longestWordLength = 0;
    xpGained.Set(0);
    inkGained = 0;
    allCollectedWords.clear();
    allWords.clear();
    listMoves.clear();
    listAllMoves.clear();
    board.reset();
    game.reset();
    currentGameRound.reset();
}

void GameResultData::AddMove(const Move& move)
{
    CheckWordIsTheLongest(int(move.Word.size()));
    listMoves.push_back(move);
    allCollectedWords.insert(move.Word);
}

void GameResultData::AddFoundWord(const Move& move)
{
    AddMove(move);
    ++numberOfRightWords;
    totalScore += move.TotalScore;
}

void GameResultData::CheckWordIsTheLongest(int length)
{
    longestWordLength = std::max(longestWordLength, length);
}

void GameResultData::AddSwipeDistance(int idButton1, int idButton2)
{
    const int difference = std::abs(idButton1 - idButton2);
    // A difference of 1 is a step sideways and one of a full row a step up or down; any other is
    // taken as diagonal, so the two tiles must be neighbours. One step right, one down and one
    // diagonal add 12 + 12 + 17 = 41.
    floatSwipeDistance += difference == 1 || difference == BoardConstants::columns ? kStraightStep : kDiagonalStep;
}

int GameResultData::swipeDistance() const
{
    return int(std::nearbyint(floatSwipeDistance));
}

void GameResultData::AddXP(int xp)
{
    xpGained.Set(xpGained.Value() + xp);
    CalculateInkGained();
}

void GameResultData::CalculateInkGained()
{
    const int traced = numberOfRightWords + numberOfWrongWords;
    if (traced <= 0)
        return;
    const double accuracy = double(numberOfRightWords) / traced;
    // With 8 right and 2 wrong words and 50 experience the base is 0.8 * 50 / 10 = 4; with 200
    // experience it would be 16 and is cut to 10.
    const double base = std::min(accuracy * xpGained.Value() / kExperiencePerInk, kMaxBaseInk);
    // The multiplier, the bottle and the balance are the server's, and may be any number.
    const int earned = Framewell::Numbers::RoundedTo<int>(base * CommerceMethods::GetInkMultiplier());
    const int roomInBottle = Framewell::Numbers::SaturatingDifference(CommerceMethods::GetMaximumInkLevel(),
                                                                      CommerceMethods::GetCurrentInkAmount());
    // This step never lowers the ink, even when wrong words have reduced the accuracy, and a full
    // or overfull bottle leaves it as it was.
    inkGained = std::max(inkGained, std::min(earned, roomInBottle));
}

void GameResultData::SolveBoard()
{
    allWords.clear();
    listAllMoves.clear();
    // The reference is not const, so that each path can be moved out of the solver's result
    // instead of copied.
    for (SolvedWord& solved : Solver::FindAllWords(*board)) {
        const QString word = QString::fromStdString(solved.Word);
        allWords.insert(word);
        listAllMoves.push_back({.Sequence = std::move(solved.Sequence), .Word = word, .TotalScore = solved.TotalScore});
    }
}

float GameResultData::GetXPGained() const
{
    const int multiplier = Platform::Preferences::Get().GetInt("developmentScoreMultiplier");
    return float(xpGained.Value()) * float(std::max(multiplier, 1));
}

float GameResultData::GetAccuracy() const
{
    // Without this, a round with no words at all would divide zero by zero. With 2 right and 1
    // wrong the result below is 66.67, rounded to 67.
    if (numberOfRightWords == 0)
        return 0;
    return std::nearbyint(float(numberOfRightWords) / float(numberOfRightWords + numberOfWrongWords) * 100);
}

std::optional<Move> GameResultData::GetMoveWithMostPoints() const
{
    return FirstWithMost(listMoves, &Move::TotalScore);
}

std::optional<Move> GameResultData::GetLongestMove() const
{
    return FirstWithMost(listMoves, TileCount);
}

int GameResultData::GetPointsForHighestFoundWord() const
{
    const auto best = GetMoveWithMostPoints();
    return best ? best->TotalScore : 0;
}

int GameResultData::GetLongestPossibleWordLength() const
{
    const auto longest = FirstWithMost(listAllMoves, TileCount);
    return longest ? TileCount(*longest) : 0;
}

} // namespace Vorlex
