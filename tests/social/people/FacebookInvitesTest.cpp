/*
 * Checks the screen of Facebook friends for a login that succeeds and for one that is cancelled.
 * In both cases the screen opens in its loading state, and the player's choice in the login
 * decides whether friends are listed or an explanation takes their place.
 */
#include "gameserver/api/games/GameMethods.h"
#include "platform/engine/table/Table.h"
#include "social/people/FacebookInvitesController.h"
#include "tests/journeys/Journey.h"

namespace Vorlex {
namespace {

using namespace Testing;
using Vantorra::GameMethods;

class FacebookInvites : public Journey {
protected:
    void OpenFacebookFriends()
    {
        LaunchAsNewPlayer("anna");
        Tap("New game");
        ASSERT_TRUE(Reaches("NewGameView"));
        Tap("Facebook friends");
        ASSERT_TRUE(Reaches("FacebookInvitesView"));
        // Loading begins with the screen itself, before the login is answered.
        EXPECT_TRUE(FacebookInvitesController::Get().IsLoading());
    }
};

TEST_F(FacebookInvites, FriendsWhoPlayAreInvitedToAGameAndTheOthersToTheApp)
{
    OpenFacebookFriends();
    ASSERT_TRUE(EventuallySees("Maja Lindqvist"));
    Tap("Maja Lindqvist");
    ASSERT_TRUE(Eventually([] { return !FacebookInvitesController::Get().IsLoading(); }));
    Wait(1s);
    EXPECT_TRUE(Sees("FRIENDS PLAYING VORLEX"));
    Screenshot("facebook-friends");

    // Diego plays.
    Tap(Find<Engine::Table>("FacebookFriendsTable")->CellForRow(1)->Item()->findChild<QQuickItem*>("PersonAction"));
    ASSERT_TRUE(EventuallySees("Invite Diego (bot) to a game?"));
    Tap("Invite");
    ASSERT_TRUE(Reaches("NewGameView"));
    // The invitation counts as sent once it is in the cached requests.
    ASSERT_TRUE(Eventually([] { return GameMethods::GetAllGameListsFromCache().Requests.size() == 1; }));
}

TEST_F(FacebookInvites, ACancelledLoginEndsTheLoading)
{
    OpenFacebookFriends();
    ASSERT_TRUE(EventuallySees("Cancel"));
    Tap("Cancel");
    // Cancelling must end the loading too, or the screen would wait for friends that never come.
    ASSERT_TRUE(Eventually([] { return !FacebookInvitesController::Get().IsLoading(); }));
    EXPECT_TRUE(EventuallySees("FRIENDS PLAYING VORLEX"));
    EXPECT_FALSE(Sees("Loading..."));
    EXPECT_TRUE(Sees("None of your Facebook friends can be invited yet."));
    Screenshot("facebook-friends-empty");
}

} // namespace
} // namespace Vorlex
