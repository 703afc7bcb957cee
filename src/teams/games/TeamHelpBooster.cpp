/*
 * Draws the words a teammate adds, using the statistics in selectedTeamMember: speed sets how
 * many, creativity how often a long one, accuracy how often it is spoilt. The board's moves are
 * split by word length, then each turn picks a pile, a move from it and a hit or miss. Turns are
 * independent, so a move can repeat.
 */
#include "teams/games/TeamHelpBooster.h"

#include "platform/engine/Dice.h"

#include <algorithm>
#include <cmath>

namespace Vorlex {

using Vantorra::GameRoundMove;

namespace {

constexpr int kBaseMoves = 5;
constexpr double kMovesAtFullSpeed = 5;
constexpr float kMaxMoves = 10;
constexpr int kLongestShortWord = 5;

/// Never the last of several.
const GameRoundMove& Pick(const std::vector<GameRoundMove>& moves)
{
    // The list must not be empty. Four moves give an index of 0 to 2, a single move gives 0.
    return moves[Engine::Dice::Get().bounded(std::max(int(moves.size()) - 1, 1))];
}

GameRoundMove Missed(const GameRoundMove& move)
{
    // Needs at least one tile and one letter to cut.
    return {.Sequence = {move.Sequence.begin(), move.Sequence.end() - 1}, .Word = move.Word.chopped(1)};
}

} // namespace

int TeamHelpBooster::GetBoosterMoveCount() const
{
    const float forSpeed = std::nearbyint(float(selectedTeamMember.memberStatistics.speed * kMovesAtFullSpeed));
    // The upper bound of the draw is exclusive, so the base is 4 or 5. Speed 1 adds 5, which makes
    // 9 or 10 moves.
    return int(std::clamp(float(kBaseMoves + Engine::Dice::Get().bounded(-1, 1)) + forSpeed, 0.F, kMaxMoves));
}

std::vector<GameRoundMove>
TeamHelpBooster::GetBoosterMovesWithPossibleMoves(std::span<const GameRoundMove> allMoves) const
{
    std::vector<GameRoundMove> longMoves;
    std::vector<GameRoundMove> shortMoves;
    for (const GameRoundMove& move : allMoves)
        (move.Word.size() > kLongestShortWord ? longMoves : shortMoves).push_back(move);

    QRandomGenerator& random = Engine::Dice::Get();
    const auto& profile = selectedTeamMember.memberStatistics;
    std::vector<GameRoundMove> moves;
    for (int left = allMoves.empty() ? 0 : GetBoosterMoveCount(); left > 0; --left) {
        // A board without words of one kind leaves the teammate those of the other.
        const bool takesLong =
            shortMoves.empty() || (!longMoves.empty() && profile.creativity > random.generateDouble());
        const GameRoundMove& move = Pick(takesLong ? longMoves : shortMoves);
        // The draw stays below 1, so an accuracy of 1 does not miss.
        moves.push_back(profile.accuracy < random.generateDouble() ? Missed(move) : move);
    }
    return moves;
}

} // namespace Vorlex
