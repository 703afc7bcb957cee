#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "social/profile/PlayerDetailController.h"
#include "tests/journeys/Journey.h"

namespace Vorlex {
namespace {

using namespace Testing;
using Vantorra::GameMethods;
using Vantorra::UserMethods;

/// Profiles fed by a game that was really played against a sample player.
class Profiles : public Journey {
protected:
    void PlayAGameAgainstASamplePlayer()
    {
        LaunchAsNewPlayer("anna");
        Tap("New game");
        Tap("Find a random opponent online");
        ASSERT_TRUE(Reaches("MainView"));
        ASSERT_TRUE(Eventually([] { return !GameMethods::GetAllGameListsFromCache().Games.empty(); }));
        OpenTheGame();
        for (int round = 1; round <= 3; ++round) {
            ASSERT_TRUE(EventuallySees("YOUR TURN", 90s)) << "round " << round;
            Wait(1s);
            Tap("PlayRound");
            PlayRound(3);
            Wait(8s);
            Tap("Tap to continue");
            Wait(4s);
            if (TopScreen() == "LevelUpView")
                Tap("Continue");
            ASSERT_TRUE(Reaches("StatsView"));
            GoBack("GameSummaryView");
        }
        ASSERT_TRUE(Eventually([] { return GameMethods::GetAllGameListsFromCache().Games.empty(); }, 90s));
        GoBack("MainView");
    }

    void OpenTheGame()
    {
        Wait(1s);
        Tap("GameCard");
        ASSERT_TRUE(Reaches("GameSummaryView"));
    }

    void GoBack(const QString& screen)
    {
        Wait(0.5s);
        Tap("HeaderBack");
        ASSERT_TRUE(Reaches(screen));
        Wait(0.5s);
    }

    QString TextOf(const QString& label) { return Find(label)->property("text").toString(); }
    bool Enabled(const QString& button) { return Find(button)->property("interactable").toBool(); }
};

TEST_F(Profiles, AnOpponentsProfileShowsTheirStatisticsAndTakesFriendAndBlockActions)
{
    PlayAGameAgainstASamplePlayer();
    // With the pack, the pages show their values.
    backend.GrantInventory(backend.IdOf("anna"), "StatsPack1");
    RestartApp();
    ASSERT_TRUE(Reaches("MainView"));
    ASSERT_TRUE(EventuallySees("COMPLETED GAMES"));
    Wait(1s);
    Tap("GameCard");
    ASSERT_TRUE(Reaches("GameSummaryView"));
    Tap("OpponentPlayer");
    ASSERT_TRUE(Reaches("PlayerDetailView"));
    ASSERT_TRUE(Eventually([this] { return !TextOf("PlayerRank").isEmpty(); }));
    Wait(1s);
    EXPECT_TRUE(Sees("Page_0"));
    EXPECT_TRUE(Sees("RankingChart"));
    EXPECT_TRUE(Sees("Best ranking"));
    EXPECT_FALSE(Sees("HIDDEN"));
    EXPECT_FALSE(Sees("StatsOffer"));
    EXPECT_TRUE(Enabled("PlayerPlay"));
    Screenshot("player-detail");

    Tap("Add");
    EXPECT_TRUE(EventuallySees("Remove"));
    Wait(2s);

    Tap("Block");
    EXPECT_TRUE(Sees("Unblock"));
    EXPECT_FALSE(Enabled("PlayerPlay"));
    EXPECT_FALSE(Enabled("PlayerFriend"));
    Wait(2s);
    EXPECT_TRUE(Sees("Unblock"));
    Tap("Unblock");
    EXPECT_TRUE(Sees("Block"));
    EXPECT_TRUE(Enabled("PlayerPlay"));
    Screenshot("player-detail-unblocked");

    // Coming back reads the relation from the server, where blocking ended the friendship.
    GoBack("GameSummaryView");
    Tap("OpponentPlayer");
    ASSERT_TRUE(Reaches("PlayerDetailView"));
    Wait(2s);
    EXPECT_TRUE(Sees("Add"));
    EXPECT_TRUE(Sees("Block"));
}

TEST_F(Profiles, WithoutThePackTheValuesAreHiddenAndTheOfferShows)
{
    LaunchAsNewPlayer("anna");
    auto self = std::make_shared<Vantorra::VorlexUser>();
    self->userId = backend.IdOf("anna");
    self->username = "anna";
    PlayerDetailController::Open(self);
    ASSERT_TRUE(Reaches("PlayerDetailView"));
    Wait(2s);
    // Their own profile: nothing to do with oneself.
    EXPECT_FALSE(Enabled("PlayerPlay"));
    EXPECT_FALSE(Enabled("PlayerFriend"));
    EXPECT_FALSE(Enabled("PlayerBlock"));
    EXPECT_TRUE(Sees("StatsOffer"));
    EXPECT_TRUE(Sees("HIDDEN"));
    Screenshot("player-detail-hidden");
}

TEST_F(Profiles, ARefusedFriendOrBlockRequestPutsTheButtonBackAndSaysSo)
{
    LaunchAsNewPlayer("anna");
    auto nobody = std::make_shared<Vantorra::VorlexUser>();
    nobody->userId = 987654321;
    nobody->username = "nobody";
    PlayerDetailController::Open(nobody);
    ASSERT_TRUE(Reaches("PlayerDetailView"));
    Wait(2s);
    EXPECT_FALSE(Sees("Spinner"));

    Tap("Add");
    EXPECT_TRUE(Sees("Remove"));
    ASSERT_TRUE(EventuallySees("Connection error"));
    EXPECT_TRUE(Sees("Add"));
    Tap("OK");
    Wait(1s);

    Tap("Block");
    EXPECT_FALSE(Enabled("PlayerPlay"));
    ASSERT_TRUE(EventuallySees("Connection error"));
    EXPECT_TRUE(Sees("Block"));
    EXPECT_TRUE(Enabled("PlayerPlay"));
}

} // namespace
} // namespace Vorlex
