/*
 * Checks the figures that a round's record works out from its counts and moves: accuracy, best and
 * longest move, and ink. The first two tests fill a record of their own, while the ink test
 * launches the app and uses the shared one.
 */
#include "tests/game/RoundTest.h"

namespace Vorlex {
namespace {

using GameResultDataTest = Testing::RoundTest;

TEST_F(GameResultDataTest, AccuracyRoundsHalvesToEven)
{
    GameResultData record;
    // 1 of 8 is 12.5 and goes down to 12, while 3 of 8 is 37.5 and goes up to 38. With no words at
    // all the result is 0, not a division by zero.
    for (const auto& [right, wrong, accuracy] : {std::tuple{3, 1, 75}, {1, 7, 12}, {3, 5, 38}, {0, 5, 0}, {0, 0, 0}}) {
        record.numberOfRightWords = right;
        record.numberOfWrongWords = wrong;
        EXPECT_EQ(record.GetAccuracy(), accuracy);
    }
}

TEST_F(GameResultDataTest, AmongEqualMovesTheFirstIsTheBest)
{
    GameResultData record;
    EXPECT_FALSE(record.GetMoveWithMostPoints());
    EXPECT_EQ(record.GetPointsForHighestFoundWord(), 0);

    record.AddMove({.Sequence = kRed, .Word = "RED", .TotalScore = 9});
    record.AddMove({.Sequence = kWord, .Word = "WORD", .TotalScore = 9});
    record.AddMove({.Sequence = kCase, .Word = "CASE", .TotalScore = 2});
    EXPECT_EQ(record.GetMoveWithMostPoints()->Word, "RED");
    // WORD and CASE both have four letters, and again the earlier one wins.
    EXPECT_EQ(record.GetLongestMove()->Word, "WORD");
}

TEST_F(GameResultDataTest, InkFollowsAccuracyAndExperienceUpToTenAndNeverFalls)
{
    Launch();
    GameResultData& record = Record();
    record.numberOfRightWords = 10;
    record.AddXP(55);
    EXPECT_EQ(record.GetInkGained(), 6);

    // Accuracy drops from 100 to 50, yet the ink already gained stays.
    record.numberOfWrongWords = 10;
    record.AddXP(0);
    EXPECT_EQ(record.GetInkGained(), 6);

    record.AddXP(400);
    EXPECT_EQ(record.GetInkGained(), 10);
}

} // namespace
} // namespace Vorlex
