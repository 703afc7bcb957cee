/*
 * Checks the screen shown after a win: its sentence, the buttons it offers and the share of points
 * behind its bar. The game is built by hand and handed to the controller before the screen is
 * opened, because the text is made from that data.
 */
#include "gameserver/api/users/UserMethods.h"
#include "social/beatfriend/BeatFriendController.h"
#include "tests/journeys/Journey.h"

namespace Vorlex {
namespace {

using namespace Testing;

class BeatFriend : public Journey {
protected:
    // Player one is the signed-in player, so the app must have been launched before this is
    // called.
    Vantorra::Game WonGame(qint64 mine, qint64 theirs)
    {
        Vantorra::Game game;
        game.state = Vantorra::GameState::FINISHED;
        game.player1User = Vantorra::VorlexUser::WithId(Vantorra::UserMethods::Player()->userId);
        game.player1User->username = "anna";
        game.player2User = Vantorra::VorlexUser::WithId(4242);
        game.player2User->username = "maya";
        game.player1Score = mine;
        game.player2Score = theirs;
        return game;
    }

    QString TextOf(const QString& label) { return Find(label)->property("text").toString(); }
};

TEST_F(BeatFriend, ShowsTheMarginOrTheResignationAndOffersARematchToAPlayerWhoIsNoFriend)
{
    LaunchAsNewPlayer("anna");
    // 420 - 380 gives the 40 points of the sentence.
    BeatFriendController::SetData(WonGame(420, 380));
    BeatFriendController::Open();
    ASSERT_TRUE(Reaches("BeatFriendView"));
    EXPECT_EQ(TextOf("BeatFriendText"), "You beat maya by 40 points.");
    EXPECT_TRUE(Sees("BeatFriendRematch"));
    EXPECT_FALSE(Sees("BeatFriendMessage"));
    Screenshot("beat-friend");
    Tap("BeatFriendRematch");
    ASSERT_TRUE(Reaches("MainView"));

    // The game's state is the same as before; the opponent's score of 0 alone turns the text into
    // a resignation.
    BeatFriendController::SetData(WonGame(300, 0));
    BeatFriendController::Open();
    ASSERT_TRUE(Reaches("BeatFriendView"));
    EXPECT_EQ(TextOf("BeatFriendText"), "maya resigned. You win!");
    EXPECT_FALSE(Sees("420"));
}

TEST(BeatFriendBar, GivesThePlayersShareOfThePointsAndHalfWhenThereAreNone)
{
    // 300 / (300 + 100) = 0.75; without points the sum would be a zero divisor, so one half is
    // given.
    EXPECT_DOUBLE_EQ(BeatFriendController::ShareOf(300, 100), 0.75);
    EXPECT_DOUBLE_EQ(BeatFriendController::ShareOf(0, 0), 0.5);
}

} // namespace
} // namespace Vorlex
