/*
 * Checks how a teammate's speed, accuracy and creativity shape the moves they contribute to a
 * game. The moves are drawn at random, so the tests either draw many times and check the bounds,
 * or set a statistic to its extreme to make the outcome certain.
 */
#include "teams/games/TeamHelpBooster.h"

#include <gmock/gmock.h>

namespace Vorlex {
namespace {

using testing::Each;
using testing::Field;
using testing::IsSubsetOf;
using Vantorra::GameRoundMove;

TeamHelpBooster Teammate(double speed, double accuracy = 1, double creativity = 0.5)
{
    TeamHelpBooster help;
    help.selectedTeamMember.memberStatistics.speed = speed;
    help.selectedTeamMember.memberStatistics.accuracy = accuracy;
    help.selectedTeamMember.memberStatistics.creativity = creativity;
    return help;
}

TEST(TeamHelp, SpeedGivesTheMoveCountRoundingHalvesToEven)
{
    // The counts fit 4 or 5 plus five times the speed, rounded, with 10 as the limit: 0.5 gives
    // 2.5, rounded to 2, hence 6 or 7; 0.9 gives 4.5, rounded to 4, hence 8 or 9.
    const std::vector<std::pair<double, std::vector<int>>> table{
        {0.5, {6, 7}}, {0.9, {8, 9}}, {1.0, {9, 10}}, {2.0, {10}}, {0.0, {4, 5}}};
    for (const auto& [speed, counts] : table) {
        std::set<int> seen;
        for (int draw = 0; draw < 200; ++draw)
            seen.insert(Teammate(speed).GetBoosterMoveCount());
        EXPECT_THAT(seen, IsSubsetOf(counts)) << speed;
    }
}

TEST(TeamHelp, ABoardWithoutLongWordsOrWithoutWordsStillEnds)
{
    const std::vector<GameRoundMove> shortOnly{{.Sequence = {0, 1, 2}, .Word = "CAT"},
                                               {.Sequence = {3, 4, 5}, .Word = "DOG"}};
    // Speed 0.5 asks for at least 6 moves, more than there are words, so a word has to be
    // repeated.
    const auto moves = Teammate(0.5, 1, 1).GetBoosterMovesWithPossibleMoves(shortOnly);
    EXPECT_GE(moves.size(), 6U);
    // Never the last of several.
    EXPECT_THAT(moves, Each(Field(&GameRoundMove::Word, QString("CAT"))));
    EXPECT_TRUE(Teammate(1).GetBoosterMovesWithPossibleMoves({}).empty());
}

TEST(TeamHelp, AMissDropsTheLastTileAndLetter)
{
    const std::vector<GameRoundMove> one{{.Sequence = {0, 1, 2, 3, 4, 5}, .Word = "PLANET"}};
    // With accuracy 0 the first move is certain to miss.
    const auto moves = Teammate(0.5, 0, 1).GetBoosterMovesWithPossibleMoves(one);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves[0].Word, "PLANE");
    EXPECT_EQ(moves[0].Sequence, (std::vector<int>{0, 1, 2, 3, 4}));
}

} // namespace
} // namespace Vorlex
