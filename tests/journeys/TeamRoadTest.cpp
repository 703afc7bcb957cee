#include "gameserver/api/teams/TeamplayHelper.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "tests/journeys/Journey.h"

namespace Vorlex {
namespace {

using namespace Testing;
using Backend::Currency;
using Vantorra::TeamplayHelper;
using Vantorra::TeamplayMethods;

class TeamRoad : public Journey {
protected:
    /// A player far enough on for team play, at home.
    void ArriveUnlocked()
    {
        LaunchAsNewPlayer("anna");
        backend.SetLevel(backend.IdOf("anna"), 10);
        backend.Credit(backend.IdOf("anna"), {Currency::Chips, 50});
        RestartApp();
        ASSERT_TRUE(Reaches("MainView"));
    }

    QString TextOf(const QString& label) { return Find(label)->property("text").toString(); }
};

TEST_F(TeamRoad, TheHubShowsTheTeamItsCaptainAndTheFreeSlots)
{
    ArriveUnlocked();
    Vantorra::Team wish;
    wish.name = "Night Owls";
    wish.description = "We hoot at midnight";
    wish.icon = 1010;
    TeamplayMethods::CreateTeam(wish);
    ASSERT_TRUE(Eventually([] { return TeamplayHelper::IsTeamCaptain() && TeamplayMethods::teamLeague(); }));

    ASSERT_TRUE(EventuallySees("Night Owls", 90s));
    Wait(1s);
    Tap("Night Owls");
    ASSERT_TRUE(Reaches("TeamView"));
    EXPECT_EQ(TextOf("MemberName"), "anna");
    EXPECT_TRUE(EventuallySees("INVITE"));
    EXPECT_TRUE(EventuallySees("Day 1/7"));
    EXPECT_EQ(TextOf("PlayerMatches"), "0 matches");
    EXPECT_EQ(TextOf("TeamPlay"), "Play");
    Wait(1s);
    Screenshot("team-hub");

    // The league tab, and back to the team whenever the hub shows again.
    Tap("LEAGUE");
    Wait(0.5s);
    Tap("HeaderBack");
    ASSERT_TRUE(Reaches("MainView"));
    Wait(0.5s);
    Tap("Night Owls");
    ASSERT_TRUE(Reaches("TeamView"));
    EXPECT_TRUE(Find<QQuickItem>("TeamName")->isVisible());
}

} // namespace
} // namespace Vorlex
