#include "gameserver/api/games/GameMethods.h"
#include "social/people/VorlexFriendsController.h"
#include "tests/journeys/Journey.h"

namespace Vorlex {
namespace {

using namespace Testing;
using Vantorra::GameMethods;

class Friends : public Journey {
protected:
    void OpenFriends()
    {
        Tap("New game");
        ASSERT_TRUE(Reaches("NewGameView"));
        Tap("Vorlex friends");
        ASSERT_TRUE(Reaches("VorlexFriendsView"));
        Wait(1s);
    }

    void Search(const QString& name)
    {
        Tap("SearchField");
        Type(name);
        PressKey(Qt::Key_Return);
        Wait(1s);
    }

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
    EXPECT_EQ(Kinds(), (std::vector{Header, SearchField, Header}));

    Search("maya");
    ASSERT_EQ(Kinds(), (std::vector{Header, SearchField, AddFriendCell, Header}));
    EXPECT_TRUE(Sees("Add"));
    Screenshot("friends-search");
    // A second search replaces the first result.
    Search("maya");
    EXPECT_EQ(Kinds(), (std::vector{Header, SearchField, AddFriendCell, Header}));

    Tap("PersonAction");
    ASSERT_TRUE(Eventually([] { return Kinds() == std::vector{Header, SearchField, Header, FriendCell}; }));
    EXPECT_TRUE(Sees("Play"));

    Tap("PersonAction");
    EXPECT_TRUE(EventuallySees("Invite maya to a game?"));
    Tap("Invite");
    EXPECT_TRUE(EventuallySees("Invited"));
    ASSERT_TRUE(Eventually([] { return GameMethods::GetAllGameListsFromCache().Requests.size() == 1; }));
    EXPECT_EQ(GameMethods::GetAllGameListsFromCache().Requests.front()->Opponent()->userId, backend.IdOf("maya"));
    Screenshot("friends-invited");

    // Coming back, the invitation is read from the requests.
    Wait(1s);
    Tap("HeaderBack");
    ASSERT_TRUE(Reaches("NewGameView"));
    Tap("Vorlex friends");
    ASSERT_TRUE(Reaches("VorlexFriendsView"));
    EXPECT_TRUE(EventuallySees("Invited"));
}

TEST_F(Friends, ASearchAnswerAfterTheScreenHasGoneIsIgnored)
{
    LaunchAsNewPlayer("anna");
    OpenFriends();
    Tap("SearchField");
    Type("anna");
    PressKey(Qt::Key_Return);
    Tap("HeaderBack");
    ASSERT_TRUE(Reaches("NewGameView"));
    Wait(2s);
    EXPECT_TRUE(VorlexFriendsController::Get().Rows().empty());
}

} // namespace
} // namespace Vorlex
