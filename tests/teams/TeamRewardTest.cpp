/*
 * Checks the two popups that follow a finished league week: the reward with its tables and coins,
 * and the promotion to a new division. The weeks are built in memory around the logged-in player,
 * so the app must be launched before a week is made. Tests that compare balances or rows then open
 * the popup through its static Open, as the app does, and go on by taps and waits on the test's
 * clock.
 */
#include "framework/effects/ParticleBurst.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/teams/TeamplayHelper.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/scene/Scene.h"
#include "teams/league/TeamPromoteDemotePopup.h"
#include "teams/league/TeamRewardPopup.h"
#include "tests/journeys/Journey.h"

namespace Vorlex {
namespace {

using namespace Testing;
using namespace Vantorra;

constexpr qint64 kTeam = 77;

/// A finished week of a league whose only team is the player's.
std::shared_ptr<TeamLeague> FinishedWeek(qint64 startDate, std::optional<int> reward)
{
    // Takes id and name from the logged-in player, because the popup has to find the player among
    // the members. Without a login there is no player to read.
    TeamMember me;
    me.user = std::make_shared<VorlexUser>();
    me.user->userId = UserMethods::Player()->userId;
    me.user->username = UserMethods::Player()->username;
    // Without an amount the member's reward stays unset, which is a different case from a reward
    // of 0.
    if (reward)
        me.reward = TessaroConnector::CommercePrice{.currency = 1, .amount = *reward};
    auto team = std::make_shared<Team>();
    team->teamId = kTeam;
    team->name = "Night Owls";
    team->stats = LeagueStats{.score = 40, .position = 1};
    team->members.push_back(me);
    auto league = std::make_shared<TeamLeague>();
    league->division = 1;
    league->startDate = startDate;
    league->teams.push_back(team);
    return league;
}

class TeamReward : public Journey {
protected:
    QString TextOf(const QString& name) { return Find<Engine::Label>(name)->Text(); }
};

TEST_F(TeamReward, AMissingRewardPaysTheDefaultAndAWeekPaysOnce)
{
    LaunchAsNewPlayer();
    // The player's team id must equal the id of the league's team, or the week would not be the
    // player's own.
    UserMethods::Player()->teamDetails = TeamDetails{.teamId = kTeam};
    TeamRewardPopup& popup = TeamRewardPopup::Get();
    // Each week here has a start date of its own, so that none is taken for one already handled.
    popup.SetupWithTeamLeague(FinishedWeek(1, 300));
    EXPECT_EQ(popup.CoinsGained(), 300);
    popup.SetupWithTeamLeague(FinishedWeek(2, std::nullopt));
    EXPECT_EQ(popup.CoinsGained(), TeamRewardPopup::kDefaultCoins);

    const auto week = FinishedWeek(3, 120);
    const qint64 before = CommerceMethods::AvailableCoins();
    // The same week is opened and claimed twice. The balance must be 120 above the start after
    // both rounds, not 240 after the second.
    for (int opening = 0; opening < 2; ++opening) {
        TeamRewardPopup::Open(week);
        ASSERT_TRUE(Reaches("TeamRewardPopup"));
        Tap("RewardContinue");
        Wait(0.5s);
        Tap("ClaimLeagueReward");
        Wait(4s);
        EXPECT_EQ(CommerceMethods::AvailableCoins(), before + 120) << opening;
        // Claiming may lead on to another screen, so the way home is taken from wherever the app
        // is.
        Framewell::NavigationManager::Instance()->PopToRoot();
        ASSERT_TRUE(Reaches("MainView"));
    }
}

/// A second member and a second team, so that the tables have rows that are not the player's.
std::shared_ptr<TeamLeague> WeekOfTwoTeams()
{
    // The player's team stays the first in the league and the player its first member, which the
    // row checks rely on.
    auto league = FinishedWeek(4, 200);
    TeamMember mate;
    mate.user = std::make_shared<VorlexUser>();
    // An id next to the player's own is enough to make this a different user.
    mate.user->userId = UserMethods::Player()->userId + 1;
    mate.user->username = "Ruth";
    mate.reward = TessaroConnector::CommercePrice{.currency = 1, .amount = 150};
    league->teams[0]->members.push_back(mate);
    auto rival = std::make_shared<Team>();
    rival->teamId = kTeam + 1;
    rival->name = "Early Birds";
    rival->stats = LeagueStats{.score = 25, .position = 2};
    league->teams.push_back(rival);
    return league;
}

// Searches the whole scene from the root, so it also depends on no other member table being
// present.
std::vector<TeamMemberCellController*> MemberRows()
{
    return Engine::GetComponentsInChildren<TeamMemberCellController>(Engine::Scene::Root());
}

TEST_F(TeamReward, TheTableGivesWayToTheMembersWhoseOwnRowPulsesAndTheClaimThrowsCoins)
{
    LaunchAsNewPlayer();
    UserMethods::Player()->teamDetails = TeamDetails{.teamId = kTeam};
    TeamRewardPopup::Open(WeekOfTwoTeams());
    ASSERT_TRUE(Reaches("TeamRewardPopup"));
    // The popup slides in before its contents are checked.
    Wait(0.5s);
    // Two teams fill two places of the podium.
    EXPECT_EQ(TextOf("Podium1"), "Night Owls");
    EXPECT_EQ(TextOf("Podium2"), "Early Birds");
    EXPECT_FALSE(Sees("Podium3"));
    EXPECT_FALSE(Sees("MemberRowName"));
    Screenshot("league-reward-table");

    Tap("RewardContinue");
    // At 0.3 seconds the change is still running, which is why both tables must be visible; a
    // longer wait would miss it.
    Wait(0.3s);
    // Halfway, both tables are on their way.
    EXPECT_TRUE(Sees("LeagueTeamName"));
    EXPECT_TRUE(Sees("MemberRowName"));
    Screenshot("league-reward-transition");
    Wait(1s);
    EXPECT_FALSE(Sees("LeagueTeamName"));
    EXPECT_TRUE(Sees("MemberRowName"));
    Screenshot("league-reward-members");

    const auto rows = MemberRows();
    ASSERT_EQ(rows.size(), 2U);
    // The player was added to the team before the mate and so has the first row.
    EXPECT_TRUE(rows[0]->IsPulsing());
    EXPECT_FALSE(rows[1]->IsPulsing());

    auto* burst = Engine::GetComponent<Framewell::ParticleBurst>(FindInView("RewardCoinBurst"));
    ASSERT_NE(burst, nullptr);
    // Checked before the tap, so that the burst seen afterwards is known to come from the claim.
    EXPECT_FALSE(burst->IsPlaying());
    Tap("ClaimLeagueReward");
    Wait(0.3s);
    EXPECT_TRUE(burst->IsPlaying());
    Screenshot("league-reward-claim");
    ASSERT_TRUE(Reaches("TeamView"));

    // The next opening starts again from the table of teams.
    TeamRewardPopup::Open(WeekOfTwoTeams());
    ASSERT_TRUE(Reaches("TeamRewardPopup"));
    Wait(0.5s);
    EXPECT_TRUE(Sees("LeagueTeamName"));
    EXPECT_FALSE(Sees("MemberRowName"));
}

TEST(LeaguePulseRow, FoldsTheTimeBackAndForthAndStopsAtOne)
{
    // The time runs up to the length and back down, and the result is cut at 1. With length 0.8,
    // time 1.1 is 0.3 past the turn and gives 0.5. With length 2, time 2.5 folds to 1.5 and is cut
    // to 1, while 3.5 folds to 0.5.
    const std::vector<std::tuple<double, double, double>> table{
        {0, 0.8, 0}, {0.5, 0.8, 0.5}, {1.1, 0.8, 0.5}, {1.6, 0.8, 0}, {1.5, 2, 1}, {2.5, 2, 1}, {3.5, 2, 0.5},
    };
    for (const auto& [time, length, weight] : table)
        EXPECT_NEAR(LeaguePulseRow::PulseWeight(time, length), weight, 1e-9) << time << " of " << length;
}

TEST_F(TeamReward, ANewDivisionShowsOnceOverADriftingBackground)
{
    LaunchAsNewPlayer();
    UserMethods::Player()->teamDetails = TeamDetails{.teamId = kTeam};
    // The held team is in division 2 and the finished week's copy in division 1. This difference
    // is what gives the popup something to show.
    auto now = std::make_shared<Team>();
    now->teamId = kTeam;
    now->division = 2;
    TeamplayMethods::SetTeam(now);
    auto week = FinishedWeek(5, 100);
    week->teams[0]->division = 1;
    TeamPromoteDemotePopup::SetTeamLeague(week);
    ASSERT_TRUE(TeamPromoteDemotePopup::Get().ShouldShowPopup());
    // The first Open reports that the popup was shown; the same call at the end of the test must
    // report false for the same week.
    ASSERT_TRUE(TeamPromoteDemotePopup::Open());
    ASSERT_TRUE(Reaches("TeamPromoteDemotePopup"));
    EXPECT_EQ(TextOf("NewDivision"), TeamplayHelper::GetDivisionName(2));
    Wait(2s);
    Screenshot("league-promotion");
    // The background's horizontal offset must have moved after two seconds, but only by a small
    // part of the picture.
    const double drifted = FindInView("PromotionBackdrop")->property("uvX").toDouble();
    EXPECT_GT(drifted, 0.005);
    EXPECT_LT(drifted, 0.02);
    EXPECT_NEAR(TeamPromoteDemotePopup::Get().BackgroundScrollSpeed(), 0.01, 0.001);
    EXPECT_FALSE(TeamPromoteDemotePopup::Open());
}

} // namespace
} // namespace Vorlex
