/*
 * Follows the lists of people through the interface: friends and the search for players, pending
 * invitations, previous opponents and blocked players. The fixture holds the ways between the
 * screens, and the tests compare the rows that the controllers hold with what is on screen. Where
 * two players are needed, the other one is launched first on a device of their own, so that the
 * backend knows them. Several tests refuse or delay an answer to see that a list neither loses a
 * row too early nor acts after it has been left.
 */
#include "connector/queue/QueueExecutor.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/host/VantorraHost.h"
#include "gameserver/api/statistics/StatisticMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "social/people/BlockedUserListController.h"
#include "social/people/InvitedListController.h"
#include "social/people/PreviousOpponentsController.h"
#include "social/people/VorlexFriendsController.h"
#include "tests/journeys/Journey.h"

#include "backend/accounts/Users.h"

namespace Vorlex {
namespace {

using namespace Testing;
using Vantorra::GameMethods;

class Friends : public Journey {
protected:
    void OpenFriends()
    {
        // The labels are looked up through the localization, because the search tests also run
        // this in Greek.
        Tap(Framewell::Localize("New game"));
        ASSERT_TRUE(Reaches("NewGameView"));
        Tap(Framewell::Localize("NEW_GAME_FRIENDS"));
        ASSERT_TRUE(Reaches("VorlexFriendsView"));
        Wait(1s);
    }

    // Sends the search with the return key and leaves a second for the answer; the rows are read
    // straight after it.
    void Search(const QString& name)
    {
        Tap("SearchField");
        Type(name);
        PressKey(Qt::Key_Return);
        Wait(1s);
    }

    // Starts from the home screen, where the settings button is.
    void OpenBlockedUsers()
    {
        Tap("HeaderSettings");
        ASSERT_TRUE(Reaches("SettingsView"));
        Tap("Blocked players");
        ASSERT_TRUE(Reaches("BlockedUsersView"));
    }

    void GoHome()
    {
        // Goes back screen by screen until MainView is on top, so every screen on the way needs a
        // HeaderBack button.
        while (TopScreen() != "MainView") {
            Wait(1s);
            Tap("HeaderBack");
            Wait(0.5s);
        }
        ASSERT_TRUE(Reaches("MainView"));
    }

    /// Blocks the person of that row from their profile, and opens the list of blocked players, which shows them.
    void BlockFromTheirProfile(const QString& name)
    {
        // The row with the name must be on screen already, for instance after a search.
        Tap(name);
        ASSERT_TRUE(Reaches("PlayerDetailView"));
        Wait(1s);
        Tap("Block");
        Wait(1s);
        GoHome();
        OpenBlockedUsers();
        ASSERT_TRUE(EventuallySees(name));
    }

    // Reduces the rows to their types in order, so that a test can compare the layout of the whole
    // list at once.
    static std::vector<VorlexFriendsController::CellType> Kinds()
    {
        std::vector<VorlexFriendsController::CellType> kinds;
        for (const auto& row : VorlexFriendsController::Get().Rows())
            kinds.push_back(row.cellType);
        return kinds;
    }
};

TEST_F(Friends, APlayerFoundByNameIsAddedAndInvitedToAGame)
{
    using enum VorlexFriendsController::CellType;
    SwitchToDevice("maya");
    LaunchAsNewPlayer("maya");
    SwitchToDevice("anna");
    LaunchAsNewPlayer("anna");
    OpenFriends();
    // The second header opens the part for friends, which is still empty.
    EXPECT_EQ(Kinds(), (std::vector{Header, SearchField, Header}));

    Search("maya");
    // A result stands between the search field and the header of the friends.
    ASSERT_EQ(Kinds(), (std::vector{Header, SearchField, AddFriendCell, Header}));
    EXPECT_TRUE(Sees("Add"));
    Screenshot("friends-search");
    // A second search replaces the first result.
    Search("maya");
    EXPECT_EQ(Kinds(), (std::vector{Header, SearchField, AddFriendCell, Header}));

    Tap("PersonAction");
    // Once added, the player leaves the search part and becomes a row below the second header. The
    // button keeps its name, but now it invites to a game.
    ASSERT_TRUE(Eventually([] { return Kinds() == std::vector{Header, SearchField, Header, FriendCell}; }));
    EXPECT_TRUE(Sees("Play"));

    Tap("PersonAction");
    EXPECT_TRUE(EventuallySees("Invite maya to a game?"));
    Tap("Invite");
    EXPECT_TRUE(EventuallySees("Invited"));
    ASSERT_TRUE(Eventually([] { return GameMethods::GetAllGameListsFromCache().Requests.size() == 1; }));
    // The request must name Maya by the id the backend gave her, not merely by a matching name.
    EXPECT_EQ(GameMethods::GetAllGameListsFromCache().Requests.front()->Opponent()->userId, backend.IdOf("maya"));
    Screenshot("friends-invited");

    // Coming back, the invitation is read from the requests.
    Wait(1s);
    Tap("HeaderBack");
    ASSERT_TRUE(Reaches("NewGameView"));
    Tap("Vorlex friends");
    ASSERT_TRUE(Reaches("VorlexFriendsView"));
    EXPECT_TRUE(EventuallySees("Invited"));

    // The invitation is withdrawn from the home screen's card of pending invitations.
    Wait(1s);
    Tap("HeaderBack");
    ASSERT_TRUE(Reaches("NewGameView"));
    Wait(1s);
    Tap("HeaderBack");
    ASSERT_TRUE(Reaches("MainView"));
    Tap("Pending game invitations");
    ASSERT_TRUE(Reaches("InvitedListView"));
    EXPECT_TRUE(Sees("maya"));
    Screenshot("invitations");
    Tap("Remove");
    // Removing the only invitation closes the list, which leads back to the home screen.
    ASSERT_TRUE(Reaches("MainView"));
    EXPECT_TRUE(GameMethods::GetAllGameListsFromCache().Requests.empty());

    // Blocked from her profile, and unblocked from the list of blocked players.
    OpenFriends();
    BlockFromTheirProfile("maya");
    Screenshot("blocked-users");
    Tap("Unblock");
    ASSERT_TRUE(Reaches("SettingsView"));
    // Unblocking the only player closed the list, so it is opened again to see that it is empty.
    BlockedUserListController::Open();
    ASSERT_TRUE(Reaches("BlockedUsersView"));
    Wait(1s);
    EXPECT_TRUE(BlockedUserListController::Get().Rows().empty());
}

TEST_F(Friends, ARefusedUnblockKeepsThePlayerListedAndSaysSo)
{
    SwitchToDevice("maya");
    LaunchAsNewPlayer("maya");
    SwitchToDevice("anna");
    LaunchAsNewPlayer("anna");
    auto maya = std::make_shared<TessaroConnector::User>();
    maya->userId = backend.IdOf("maya");
    maya->username = "maya";
    // Blocks through the client's own request, without the profile screen, and with an empty
    // second argument.
    Vantorra::UserMethods::BlockUser(maya, {});
    Wait(1s);
    OpenBlockedUsers();
    ASSERT_TRUE(EventuallySees("maya"));

    // Fails one request only, so the second attempt further down gets through.
    backend.InjectFault(Backend::TestBackend::Fault::Fail, 1, "user/unblockUser");
    Tap("Unblock");
    ASSERT_TRUE(EventuallySees("Connection error"));
    Tap("OK");
    ASSERT_TRUE(Reaches("BlockedUsersView"));
    EXPECT_TRUE(Sees("maya"));
    EXPECT_EQ(BlockedUserListController::Get().Rows().size(), 1);
    bool estranged = false;
    const auto anna = backend.IdOf("anna");
    // The list on screen could be right by chance; the backend's world is asked as well whether
    // the two are still apart.
    backend.Transact(
        [&](Backend::World& world) { estranged = Backend::Users::AreEstranged(world, anna, maya->userId); });
    EXPECT_TRUE(estranged);

    // Once the server answers, the unblock goes through.
    Wait(1s);
    Tap("Unblock");
    ASSERT_TRUE(Reaches("SettingsView"));
}

TEST_F(Friends, PreviousOpponentsAreListedOnceAndInvitedAgain)
{
    SwitchToDevice("maya");
    LaunchAsNewPlayer("maya");
    SwitchToDevice("anna");
    LaunchAsNewPlayer("anna");
    auto opponents = std::make_shared<Vantorra::OpponentStatsList>();
    // The same opponent twice, as after two games, has to end up as one row.
    for (int game = 0; game < 2; ++game) {
        Vantorra::OpponentStats stats;
        stats.opponent = Vantorra::VorlexUser::WithId(backend.IdOf("maya"));
        stats.opponent->username = "maya";
        opponents->opponentStatistics.push_back(stats);
    }
    // Cached before the screen opens, so that the list has rows although the server knows of no
    // games.
    Vantorra::StatisticMethods::Cache().DoCache(opponents);
    Tap("New game");
    ASSERT_TRUE(Reaches("NewGameView"));
    Tap("Previous opponents");
    ASSERT_TRUE(Reaches("PreviousOpponentsView"));
    EXPECT_EQ(PreviousOpponentsController::Get().Rows().size(), 1);
    Tap("Play");
    EXPECT_TRUE(EventuallySees("Invite maya to a game?"));
    Tap("Invite");
    EXPECT_TRUE(EventuallySees("Invited"));
    // The server's list, which knows nobody, adds nobody and takes nobody away.
    Wait(2s);
    EXPECT_EQ(PreviousOpponentsController::Get().Rows().size(), 1);
    EXPECT_TRUE(Sees("Invited"));
    Screenshot("previous-opponents");
}

/// The phone's language, which is the interface's.
class FriendsSearch : public Friends, public testing::WithParamInterface<const char*> {
protected:
    FriendsSearch()
    {
        // The locale has to be set before the run is started anew, or the app would come up in the
        // earlier language.
        deviceSettings.profile.locale = GetParam();
        RestartRun();
    }
};

TEST_P(FriendsSearch, ANameThatNobodyHasIsSaidSoAndCaseDoesNotMatterInAnyScript)
{
    using enum VorlexFriendsController::CellType;
    SwitchToDevice("boris");
    // The device has a Latin name, the player a Cyrillic one: the search in small letters below
    // has to match the capital Б.
    LaunchAsNewPlayer("Борис");
    SwitchToDevice("anna");
    LaunchAsNewPlayer("anna");
    OpenFriends();

    Search("борис");
    ASSERT_EQ(Kinds(), (std::vector{Header, SearchField, AddFriendCell, Header}));
    EXPECT_TRUE(Sees("Борис"));

    Search("Никто");
    EXPECT_EQ(Kinds(), (std::vector{Header, SearchField, Header})) << "the earlier result goes";
    // Built with the name put in, as the screen should show it, so the check holds in both
    // languages.
    const QString nobody = Framewell::Localize("LIST_FRIENDS_SEARCH_NOT_FOUND", QString("Никто"));
    EXPECT_TRUE(Sees(nobody));
    Screenshot(QString("friends-search-nobody-") + GetParam());

    Search("борис");
    EXPECT_EQ(Kinds(), (std::vector{Header, SearchField, AddFriendCell, Header}));
    EXPECT_FALSE(Sees(nobody));

    // Nothing typed looks for nobody: the result stays, and no name is said to be missing.
    Search("");
    EXPECT_EQ(Kinds(), (std::vector{Header, SearchField, AddFriendCell, Header}));
    // An empty name in the message would be the sign that the empty search had been sent.
    EXPECT_FALSE(Sees(Framewell::Localize("LIST_FRIENDS_SEARCH_NOT_FOUND", QString())));
    EXPECT_TRUE(Sees(Framewell::Localize("LIST_FRIENDS_SEARCHBOX_PLACEHOLDER")));
}

INSTANTIATE_TEST_SUITE_P(, FriendsSearch, testing::Values("en_US", "el_GR"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Shortens "en_US" to "en" for the test's name. Names must be unique
                             // within the suite, so a new locale needs two first letters of its
                             // own.
                             return std::string(info.param).substr(0, 2);
                         });

TEST_F(Friends, ASearchAnswerAfterTheScreenHasGoneIsIgnored)
{
    LaunchAsNewPlayer("anna");
    OpenFriends();
    Tap("SearchField");
    // Typed here and not through Search, whose pause would let the answer arrive before the screen
    // is left.
    Type("anna");
    PressKey(Qt::Key_Return);
    Tap("HeaderBack");
    ASSERT_TRUE(Reaches("NewGameView"));
    Wait(2s);
    // The rows went with the screen, and the late answer must not add one.
    EXPECT_TRUE(VorlexFriendsController::Get().Rows().empty());
}

TEST_F(Friends, EachListSaysSoWhenItHasNobody)
{
    LaunchAsNewPlayer("anna");
    OpenFriends();
    EXPECT_TRUE(EventuallySees("No friends yet. Find a player by name and add them."));
    Screenshot("friends-empty");

    GoHome();
    Tap("New game");
    ASSERT_TRUE(Reaches("NewGameView"));
    Tap("Previous opponents");
    ASSERT_TRUE(Reaches("PreviousOpponentsView"));
    EXPECT_TRUE(EventuallySees("Nobody yet. Players you meet in games show up here."));
    Screenshot("previous-opponents-empty");

    GoHome();
    OpenBlockedUsers();
    EXPECT_TRUE(EventuallySees("You have blocked nobody."));
    EXPECT_FALSE(Sees("Loading..."));
    Screenshot("blocked-users-empty");

    Wait(1s);
    // Opened through its controller, as the test wants the list itself and not the way to it.
    InvitedListController::Open();
    ASSERT_TRUE(Reaches("InvitedListView"));
    EXPECT_TRUE(Sees("No open invitations."));
    Screenshot("invitations-empty");
}

TEST_F(Friends, AnUnblockingAnsweredAfterTheListHasGoneClosesNothing)
{
    SwitchToDevice("maya");
    LaunchAsNewPlayer("maya");
    SwitchToDevice("anna");
    LaunchAsNewPlayer("anna");
    OpenFriends();
    Search("maya");
    BlockFromTheirProfile("maya");

    // Without a connection the request stays unanswered while the list is being left.
    Desktop().device.reachability = Platform::Reachability::NotReachable;
    Tap("Unblock");
    Wait(1s);
    Tap("HeaderBack");
    ASSERT_TRUE(Reaches("SettingsView"));
    Desktop().device.reachability = Platform::Reachability::LocalAreaNetwork;
    ASSERT_TRUE(Eventually([] { return Vantorra::VantorraHost::QueueExecutor().IsIdle(); }));
    Wait(1s);
    // An unblock that succeeds normally closes the list. Coming late, it must not close the
    // settings screen, which is on top by now.
    EXPECT_EQ(TopScreen(), "SettingsView");
}

} // namespace
} // namespace Vorlex
