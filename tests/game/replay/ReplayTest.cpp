/*
 * Replays a finished round of two players and checks that scores, word counts and the score bar
 * follow the times of the moves. PlayedRound() builds the round and also puts its board into the
 * shared record, from which Score() works out the expected points, so it has to run before
 * Score(). Whether the replay runs depends on the player owning the feature.
 */
#include "game/replay/ReplayController.h"
#include "game/round/RoundBoards.h"
#include "gameserver/api/users/UserMethods.h"
#include "gameserver/model/games/Game.h"
#include "gameserver/model/games/GameHelper.h"
#include "tests/game/RoundTest.h"

namespace Vorlex {
namespace {

using namespace std::chrono_literals;
using Move = Vantorra::GameRoundMove;

class ReplayTest : public Testing::RoundTest {
protected:
    // This bypasses Launch(), whose flag stays unset, so the tests open the replay directly and
    // not through OpenRound(), which would launch again.
    ReplayTest() { LaunchAsNewPlayer(); }

    /// The player found OR and RED at 2 s and WORD at 4 s; the opponent CASE at 1 s.
    std::shared_ptr<Vantorra::GameRound> PlayedRound()
    {
        const auto game = ServerGame();
        game->player1User = Vantorra::VorlexUser::WithId(Vantorra::UserMethods::Player()->userId);
        game->player2User = Vantorra::VorlexUser::WithId(4242);
        // Listed out of time order on purpose of the check: WORD, the latest move, comes first, so
        // the order of the list cannot stand in for the times.
        const std::vector<Move> mine{{.Sequence = kWord, .TimeOffset = 4000},
                                     {.Sequence = kOr, .TimeOffset = 2000},
                                     {.Sequence = kRed, .TimeOffset = 2000}};
        const std::vector<Move> theirs{{.Sequence = kCase, .TimeOffset = 1000}};
        const auto& round = game->rounds[0];
        round->player1Moves = Vantorra::GameHelper::EncodeMoves(mine);
        round->player1MoveTimes = Vantorra::GameHelper::EncodeMoveTimes(mine);
        round->player2Moves = Vantorra::GameHelper::EncodeMoves(theirs);
        round->player2MoveTimes = Vantorra::GameHelper::EncodeMoveTimes(theirs);
        game->UpdateRounds();
        // The record's board is what Score() reads.
        Record().board = RoundBoards::FromServer(*game, round.get());
        return round;
    }

    [[nodiscard]] int Score(const std::vector<int>& path) const { return Record().board->TotalScoreForSequence(path); }

    ReplayController& Replay() { return ReplayController::Get(); }
};

TEST_F(ReplayTest, EachSideShowsItsMovesWhenTheirTimeHasCome)
{
    Own(Vantorra::GameFeature::Replay);
    ReplayController::Open(PlayedRound());
    ASSERT_TRUE(Reaches("ReplayView"));
    EXPECT_FALSE(Sees("ReplayOffer"));

    ASSERT_TRUE(Eventually([&] { return Replay().PlayerScore() > 0; }));
    EXPECT_EQ(Replay().PlayerScore(), Score(kOr) + Score(kRed)); // both of 2 s in one tick
    // CASE, at 1 s, is already counted when the player's first moves appear at 2 s.
    EXPECT_EQ(Replay().OpponentScore(), Score(kCase));
    EXPECT_TRUE(Sees("2 WORDS") && Sees("1 WORD"));

    // Carries the replay from about 2 s past the 4 s of WORD, the last move.
    Wait(2.5s);
    const int mine = Score(kOr) + Score(kRed) + Score(kWord);
    EXPECT_EQ(Replay().PlayerScore(), mine);
    // The bar shows the player's share of the points of both sides.
    EXPECT_NEAR(Find<Engine::Bar>("ReplayScoreBar")->FillAmount(), double(mine) / (mine + Score(kCase)), 1e-9);

    // Shown again, it starts from nothing.
    PressBack();
    ASSERT_TRUE(Eventually([] { return TopScreen() != "ReplayView"; }));
    Wait(1s);
    EXPECT_FALSE(Replay().IsRunning());
    ReplayController::Open(PlayedRound());
    EXPECT_EQ(Replay().PlayerScore(), 0);
    // The scores are reset at once, but the bar still holds the old share until the view is up;
    // then it moves to 0.5, the middle, for no points on either side.
    EXPECT_EQ(Find<Engine::Bar>("ReplayScoreBar")->FillAmount(), mine / double(mine + Score(kCase)));
    ASSERT_TRUE(Reaches("ReplayView"));
    Wait(0.6s);
    EXPECT_EQ(Find<Engine::Bar>("ReplayScoreBar")->FillAmount(), 0.5);
}

TEST_F(ReplayTest, WithoutTheFeatureTheBoardsStayStillEvenWhenAPurchaseIsAnsweredLate)
{
    Vorlex::AbstractGameController::SetCurrentGameMode(AbstractGameController::GameMode::TeamPlayMode);
    ReplayController::Open(PlayedRound());
    ASSERT_TRUE(Reaches("ReplayView"));
    EXPECT_TRUE(Sees("ReplayOffer"));
    EXPECT_TRUE(Sees("1:00"));
    Screenshot("replay-locked");
    // Longer than the 4 s of the last move, so a replay that ran would have scored by now.
    Wait(5s);
    EXPECT_EQ(Replay().PlayerScore(), 0);

    PressBack();
    ASSERT_TRUE(Eventually([] { return TopScreen() != "ReplayView"; }));
    // The answer arrives after the view was left, and even a successful purchase must not start
    // the replay then.
    Replay().OnProductPurchased(true);
    Wait(1s);
    EXPECT_FALSE(Replay().IsRunning());
}

} // namespace
} // namespace Vorlex
