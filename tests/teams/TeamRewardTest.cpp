#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/users/UserMethods.h"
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
    TeamMember me;
    me.user = std::make_shared<VorlexUser>();
    me.user->userId = UserMethods::Player()->userId;
    me.user->username = UserMethods::Player()->username;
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

using TeamReward = Journey;

TEST_F(TeamReward, AMissingRewardPaysTheDefaultAndAWeekPaysOnce)
{
    LaunchAsNewPlayer();
    UserMethods::Player()->teamDetails = TeamDetails{.teamId = kTeam};
    TeamRewardPopup& popup = TeamRewardPopup::Get();
    popup.SetupWithTeamLeague(FinishedWeek(1, 300));
    EXPECT_EQ(popup.CoinsGained(), 300);
    popup.SetupWithTeamLeague(FinishedWeek(2, std::nullopt));
    EXPECT_EQ(popup.CoinsGained(), TeamRewardPopup::kDefaultCoins);

    const auto week = FinishedWeek(3, 120);
    const qint64 before = CommerceMethods::AvailableCoins();
    for (int opening = 0; opening < 2; ++opening) {
        TeamRewardPopup::Open(week);
        ASSERT_TRUE(Reaches("TeamRewardPopup"));
        Tap("RewardContinue");
        Wait(0.5s);
        Tap("ClaimLeagueReward");
        Wait(4s);
        EXPECT_EQ(CommerceMethods::AvailableCoins(), before + 120) << opening;
        Framewell::NavigationManager::Instance()->PopToRoot();
        ASSERT_TRUE(Reaches("MainView"));
    }
}

} // namespace
} // namespace Vorlex
