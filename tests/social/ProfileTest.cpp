/*
 * Drives the app with taps and waits to check the player's own profile, another player's detail
 * screen, the rankings and the results against opponents. Two tests first play a whole game so
 * that real statistics exist; the others start from a new player and set up friends, cached lists,
 * faults or a lost connection themselves. What the screen shows is compared with fixed texts, with
 * the backend's own figures or with table row counts. Screens and answers arrive with a delay, so
 * the order of launching, waiting and tapping matters: a popup left on top or an answer still on
 * its way would spoil the next step.
 */
#include "backend/accounts/Users.h"
#include "backend/core/World.h"
#include "backend/progress/Statistics.h"
#include "connector/queue/QueueExecutor.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/host/VantorraHost.h"
#include "gameserver/api/statistics/StatisticMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/controls/Toggle.h"
#include "platform/engine/table/Table.h"
#include "social/profile/PlayerDetailController.h"
#include "social/profile/ProfileController.h"
#include "social/profile/opponents/GameStatisticsController.h"
#include "tests/journeys/Journey.h"

namespace Vorlex {
namespace {

using namespace Testing;
using Vantorra::GameMethods;
using Vantorra::UserMethods;

/// Profiles fed by a game that was really played against a sample player.
class Profiles : public Journey {
protected:
    // Starts and ends on MainView, with the finished game gone from the cached list of running
    // games. An ASSERT that fails in here returns from this helper only; the test is marked as
    // failed, but its own body goes on.
    void PlayAGameAgainstASamplePlayer()
    {
        LaunchAsNewPlayer("anna");
        Tap("New game");
        Tap("Find a random opponent online");
        ASSERT_TRUE(Reaches("MainView"));
        ASSERT_TRUE(Eventually([] { return !GameMethods::GetAllGameListsFromCache().Games.empty(); }));
        OpenTheGame();
        for (int round = 1; round <= 3; ++round) {
            // The long limit leaves room for the opponent to take a turn first; the streamed round
            // number tells which of the three passes failed.
            ASSERT_TRUE(EventuallySees("YOUR TURN", 90s)) << "round " << round;
            Wait(1s);
            Tap("PlayRound");
            PlayRound(3);
            Wait(8s);
            Tap("Tap to continue");
            Wait(4s);
            // The level view comes up only if the round earned a level, so it is tapped away
            // conditionally, and before the achievements and StatsView are looked for.
            if (TopScreen() == "LevelUpView")
                Tap("Continue");
            CloseAchievementDetails();
            ASSERT_TRUE(Reaches("StatsView"));
            // Back to the summary, since that is where the next pass waits for its turn.
            GoBack("GameSummaryView");
        }
        // A finished game leaves the cached Games list, so the empty list is the sign that the
        // opponent's last turn has been played too.
        ASSERT_TRUE(Eventually([] { return GameMethods::GetAllGameListsFromCache().Games.empty(); }, 90s));
        // A game that is not won offers a rematch, over whatever the game completed: three words a round may lose or
        // draw.
        Wait(2s);
        if (Sees("YOU LOST THIS ONE") || Sees("IT'S A DRAW!"))
            Tap("Cancel");
        GoBack("MainView");
    }

    /// The round may have completed achievements, which show one after the other.
    void CloseAchievementDetails()
    {
        // Gives a popup time to come up; without the pause the check of the top screen could run
        // too early and leave it covering the next step.
        Wait(1s);
        if (TopScreen() == kAchievementDetails)
            Screenshot("achievement-popup");
        // Adds the number that CloseAchievements returns, so calls that find no popup leave the
        // sum as it was.
        m_achievementsShown += CloseAchievements();
    }

    // Popups go first, because the card must be within reach of the tap.
    void OpenTheGame()
    {
        CloseAchievementDetails();
        Tap("GameCard");
        ASSERT_TRUE(Reaches("GameSummaryView"));
    }

    // Goes back one screen and demands that it is the named one. The closing pause lets the change
    // of screens settle before the caller taps again.
    void GoBack(const QString& screen)
    {
        CloseAchievementDetails();
        Tap("HeaderBack");
        ASSERT_TRUE(Reaches(screen));
        Wait(0.5s);
    }

    // The label must be on screen: the found item is used at once, without a check for null.
    QString TextOf(const QString& label) { return Find(label)->property("text").toString(); }
    bool Enabled(const QString& button) { return Find(button)->property("interactable").toBool(); }

    // Counts what this fixture closed itself. The first test adds the inherited
    // m_achievementsClosed and needs a sum above 0, whichever of the two did the closing.
    int m_achievementsShown = 0;
};

TEST_F(Profiles, TheOwnProfileShowsItsFourTabsAndReturnsToTheTabLastShown)
{
    PlayAGameAgainstASamplePlayer();
    EXPECT_GT(m_achievementsShown + m_achievementsClosed, 0);
    Tap("PlayerBar");
    ASSERT_TRUE(Reaches("ProfileView"));
    Wait(2s);
    EXPECT_EQ(TextOf("ProfileName"), "ANNA");
    // Without the statistics pack the values are hidden, but the ranking is the player's own, as in the top list.
    EXPECT_TRUE(Sees("HIDDEN"));
    int ranking = 0;
    const Backend::UserId anna = backend.IdOf("anna");
    // The ranking is worked out by the backend within a transaction and carried out through the
    // captured variable, so the label is held against the server's figure, formatted by the same
    // localization code, and not against a constant.
    backend.Transact([&](Backend::World& world) { ranking = Backend::Statistics::RankingOf(world, anna, 0); });
    EXPECT_EQ(TextOf("ProfileRank"), Framewell::LocalizationManager::Integer(ranking));
    Screenshot("profile-statistics");

    // The friends ranking holds the player; the global one the best players.
    Tap("TopListTab");
    ASSERT_TRUE(EventuallySees("FRIENDS"));
    EXPECT_TRUE(Sees("ANNA"));
    Tap("EVERYONE");
    // More than two rows show that the global answer has filled the table; one player alone would
    // not pass.
    ASSERT_TRUE(Eventually([this] { return Find<Engine::Table>("TopListTable")->NumberOfRows() > 2; }));
    Wait(1s);
    Screenshot("profile-toplist");

    Tap("AchievementsTab");
    Wait(1s);
    EXPECT_TRUE(Sees("AchievementTable"));
    Screenshot("profile-achievements");
    Tap("COMPLETED");
    Wait(1s);
    Screenshot("profile-achievements-completed");
    Tap("ULTIMATE");
    ASSERT_TRUE(Reaches("AchievementDetailsView"));
    Screenshot("achievement-details");
    Tap("AchievementClose");
    ASSERT_TRUE(Reaches("ProfileView"));

    Tap("RewardsTab");
    Wait(1s);
    EXPECT_TRUE(Sees("Page_0"));
    Screenshot("profile-rewards");

    // The top list leads to a profile, and back to itself.
    Tap("TopListTab");
    Wait(1s);
    // The row is taken by its index, so the test does not depend on who ranks there.
    Tap(Find<Engine::Table>("TopListTable")->CellForRow(1)->Item());
    ASSERT_TRUE(Reaches("PlayerDetailView"));
    GoBack("ProfileView");
    // Returning from a screen opened on top keeps the tab that was chosen, whereas opening the
    // profile anew from MainView, as below, starts on the statistics tab.
    EXPECT_TRUE(Find<Engine::Toggle>("TopListTab")->IsOn());
    EXPECT_FALSE(Find<Engine::Toggle>("StatsTab")->IsOn());
    GoBack("MainView");
    Tap("PlayerBar");
    ASSERT_TRUE(Reaches("ProfileView"));
    EXPECT_TRUE(Find<Engine::Toggle>("StatsTab")->IsOn());

    // With the pack, the ranking of the page on screen shows.
    backend.GrantInventory(backend.IdOf("anna"), "StatsPack1");
    // The pack was granted in the backend, past the client, so the app starts again to pick it up.
    RestartApp();
    ASSERT_TRUE(Reaches("MainView"));
    CloseAchievementDetails();
    Tap("PlayerBar");
    ASSERT_TRUE(Reaches("ProfileView"));
    ASSERT_TRUE(Eventually([this] { return TextOf("ProfileRank") != "1500" && !TextOf("ProfileRank").isEmpty(); }));
    EXPECT_FALSE(Sees("HIDDEN"));
    Screenshot("profile-statistics-owned");

    // The results against each opponent of the page's language, of whom there is one so far.
    GameStatisticsController::Open(0);
    ASSERT_TRUE(Reaches("GameStatisticsView"));
    ASSERT_TRUE(EventuallySees("WINS - DRAWS - LOSSES"));
    EXPECT_TRUE(Sees("UserCell_2"));
    EXPECT_FALSE(Sees("UserCell_3") || Sees("NoOpponentResults"));
    Screenshot("opponent-results");
    Tap("UserCell_2");
    ASSERT_TRUE(Reaches("PlayerDetailView"));
}

TEST_F(Profiles, TheFriendsRankingTakesEveryListAndHoldsThePlayerOnce)
{
    // Maya is launched first because the friends set below needs the id the backend gives her.
    SwitchToDevice("maya");
    LaunchAsNewPlayer("maya");
    SwitchToDevice("anna");
    LaunchAsNewPlayer("anna");
    const auto anna = backend.IdOf("anna");
    // Replaces the whole set directly in the backend's world. The client is not told, so a change
    // shows only after the top list tab has been left and opened again.
    const auto setFriends = [&](std::set<Backend::UserId> friends) {
        backend.Transact([&](Backend::World& world) {
            auto player = Backend::Users::Get(world, anna);
            player.friends = friends;
            Backend::Users::Save(world, player);
        });
    };
    setFriends({backend.IdOf("maya")});
    Tap("PlayerBar");
    ASSERT_TRUE(Reaches("ProfileView"));
    Tap("TopListTab");
    ASSERT_TRUE(EventuallySees("MAYA"));
    const auto* table = Find<Engine::Table>("TopListTable");
    // Taken while both Maya and Anna are listed; the later counts are measured against this
    // number.
    const int rows = table->NumberOfRows();
    EXPECT_TRUE(Sees("ANNA"));

    // Shown again, the same list neither adds the player twice nor drops them.
    Tap("StatsTab");
    Tap("TopListTab");
    // A fixed wait, since an unchanged count offers nothing to wait for: a wrong second row needs
    // time to appear.
    Wait(2s);
    EXPECT_EQ(table->NumberOfRows(), rows);

    // A shorter list is taken too: the friend who went is gone, the player stays.
    setFriends({});
    Tap("StatsTab");
    Tap("TopListTab");
    ASSERT_TRUE(Eventually([&] { return !Sees("MAYA"); }));
    // One row fewer than before means that Maya alone went; an answer that emptied the list or
    // dropped Anna would give another count.
    EXPECT_EQ(table->NumberOfRows(), rows - 1);
    EXPECT_TRUE(Sees("ANNA"));
}

TEST_F(Profiles, TheResultsAgainstOpponentsTakeTheServersListEvenWhenItIsShorter)
{
    LaunchAsNewPlayer("anna");
    auto cached = std::make_shared<Vantorra::OpponentStatsList>();
    for (const QString name : {"ann", "ben", "cid"}) {
        Vantorra::OpponentStats stats;
        stats.opponent = std::make_shared<Vantorra::VorlexUser>();
        // The size before the entry is added serves as a counter, giving the ids 1000, 1001 and
        // 1002.
        stats.opponent->userId = 1000 + cached->opponentStatistics.size();
        stats.opponent->username = name;
        cached->opponentStatistics.push_back(stats);
    }
    Vantorra::StatisticMethods::Cache().DoCache(cached);
    GameStatisticsController::Open(0);
    const auto* results = Find<Engine::Table>("OpponentResults");
    // Three cached opponents and the header make four rows. This is checked straight after
    // opening, before the server's empty list replaces them.
    EXPECT_EQ(results->NumberOfRows(), 4);
    ASSERT_TRUE(Reaches("GameStatisticsView"));
    // Anna has played nobody yet: only the header stays.
    EXPECT_TRUE(Eventually([&] { return results->NumberOfRows() == 1; }));
    EXPECT_TRUE(Sees("WINS - DRAWS - LOSSES"));
    EXPECT_TRUE(Sees("NoOpponentResults"));
    EXPECT_FALSE(Sees("cid"));
    EXPECT_FALSE(Sees("Spinner"));
}

TEST_F(Profiles, AnOpponentsProfileShowsTheirStatisticsAndTakesFriendAndBlockActions)
{
    PlayAGameAgainstASamplePlayer();
    // With the pack, the pages show their values.
    backend.GrantInventory(backend.IdOf("anna"), "StatsPack1");
    RestartApp();
    ASSERT_TRUE(Reaches("MainView"));
    // The home screen must have loaded the finished game before its card can be tapped.
    ASSERT_TRUE(EventuallySees("COMPLETED GAMES"));
    OpenTheGame();
    Tap("OpponentPlayer");
    ASSERT_TRUE(Reaches("PlayerDetailView"));
    ASSERT_TRUE(Eventually([this] { return !TextOf("PlayerRank").isEmpty(); }));
    Wait(1s);
    EXPECT_TRUE(Sees("Page_0"));
    EXPECT_TRUE(Sees("RankingChart"));
    EXPECT_FALSE(Sees("RankingChartEmpty"));
    EXPECT_TRUE(Sees("Best ranking"));
    EXPECT_FALSE(Sees("HIDDEN"));
    EXPECT_FALSE(Sees("StatsOffer"));
    EXPECT_TRUE(Enabled("PlayerPlay"));
    Screenshot("player-detail");

    Tap("Add");
    EXPECT_TRUE(EventuallySees("Remove"));
    // Lets the friend request finish before the block is sent, so that the two do not overlap.
    Wait(2s);

    Tap("Block");
    // Checked without waiting: the button changes with the tap, before the server answers. The
    // second check two seconds later shows that the answer did not turn it back.
    EXPECT_TRUE(Sees("Unblock"));
    EXPECT_FALSE(Enabled("PlayerPlay"));
    EXPECT_FALSE(Enabled("PlayerFriend"));
    Wait(2s);
    EXPECT_TRUE(Sees("Unblock"));
    Tap("Unblock");
    EXPECT_TRUE(Sees("Block"));
    // Play was disabled by the block and must come back with the unblock, without the screen being
    // opened again.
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
    // An id and a name are enough to open the screen; the test builds the user by hand in place of
    // reaching it through a list.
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
    // A user made up on the client with a fixed id; the test relies on the backend refusing both
    // requests about it.
    nobody->userId = 987654321;
    nobody->username = "nobody";
    PlayerDetailController::Open(nobody);
    ASSERT_TRUE(Reaches("PlayerDetailView"));
    Wait(2s);
    EXPECT_FALSE(Sees("Spinner"));

    Tap("Add");
    // The button shows the new relation at once and goes back only when the refusal arrives, so
    // both states are checked, one on each side of the error.
    EXPECT_TRUE(Sees("Remove"));
    ASSERT_TRUE(EventuallySees("Connection error"));
    EXPECT_TRUE(Sees("Add"));
    // The message must be gone before the next button can be tapped.
    Tap("OK");
    Wait(1s);

    Tap("Block");
    // Blocking disables Play at once, and the refusal has to undo that as well as the button's
    // text.
    EXPECT_FALSE(Enabled("PlayerPlay"));
    ASSERT_TRUE(EventuallySees("Connection error"));
    EXPECT_TRUE(Sees("Block"));
    EXPECT_TRUE(Enabled("PlayerPlay"));
}

TEST_F(Profiles, AFailedGlobalRankingStopsItsSpinnerWhicheverTabShows)
{
    using Backend::TestBackend;
    LaunchAsNewPlayer("anna");
    // The friends come slowly, so that the global ranking shows before its request fails.
    backend.SetSlowness(4s);
    // One slow answer for the friends and one failure for the rankings; each fault is used up by a
    // single request, so the later retry succeeds.
    backend.InjectFault(TestBackend::Fault::Slow, 1, "user/friends");
    backend.InjectFault(TestBackend::Fault::Fail, 1, "listRankings");
    Tap("PlayerBar");
    ASSERT_TRUE(Reaches("ProfileView"));
    Tap("TopListTab");
    Tap("EVERYONE");
    ASSERT_TRUE(Sees("TopListSpinner"));
    // Both faults have struck and no answer is being held back, so from here on a spinner that
    // still turns has nothing left to stop it.
    ASSERT_TRUE(Eventually([&] { return backend.FaultsMet() == 2 && !backend.IsHoldingAnswer(); }));
    EXPECT_TRUE(Eventually([&] { return !Sees("TopListSpinner"); }, 10s));

    // Nothing is on its way, so going back to the global ranking starts no spinner either.
    Tap("FRIENDS");
    Tap("EVERYONE");
    // Time for a wrongly started spinner to show itself.
    Wait(1s);
    EXPECT_FALSE(Sees("TopListSpinner"));

    // Shown again, the tab asks again, and the ranking comes.
    Tap("StatsTab");
    Tap("TopListTab");
    EXPECT_TRUE(Eventually([this] { return Find<Engine::Table>("TopListTable")->NumberOfRows() > 2; }));
}

TEST_F(Profiles, AStatisticsAnswerForAProfileThatHasGoneBuildsNoPages)
{
    LaunchAsNewPlayer("anna");
    auto nobody = std::make_shared<Vantorra::VorlexUser>();
    nobody->userId = 987654321;
    nobody->username = "nobody";
    // Cut off before the profile opens, so its requests stay in the queue and cannot be answered
    // while it is on screen.
    Desktop().device.reachability = Platform::Reachability::NotReachable;
    PlayerDetailController::Open(nobody);
    ASSERT_TRUE(Reaches("PlayerDetailView"));
    Tap("HeaderBack");
    ASSERT_TRUE(Reaches("MainView"));
    // The answers come once the profile has been left.
    Desktop().device.reachability = Platform::Reachability::LocalAreaNetwork;
    // An idle queue means that the requests of the closed profile have been dealt with; the extra
    // second lets their results reach the interface.
    ASSERT_TRUE(Eventually([] { return Vantorra::VantorraHost::QueueExecutor().IsIdle(); }));
    Wait(1s);

    // Offline again, the second profile can get no answer of its own. A Page_0 seen now could only
    // stem from the first one.
    Desktop().device.reachability = Platform::Reachability::NotReachable;
    auto self = std::make_shared<Vantorra::VorlexUser>();
    self->userId = backend.IdOf("anna");
    self->username = "anna";
    PlayerDetailController::Open(self);
    ASSERT_TRUE(Reaches("PlayerDetailView"));
    Wait(1s);
    EXPECT_TRUE(Sees("Spinner"));
    EXPECT_FALSE(Sees("Page_0"));
    Desktop().device.reachability = Platform::Reachability::LocalAreaNetwork;
    // With the connection back, the profile's own answer builds its pages and ends the spinner.
    EXPECT_TRUE(EventuallySees("Page_0"));
    EXPECT_FALSE(Sees("Spinner"));
}

} // namespace
} // namespace Vorlex
