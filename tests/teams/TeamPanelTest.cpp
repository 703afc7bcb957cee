/*
 * Checks the panel that shows a team's members in six slots, and the popup around it. The panel
 * tests build teams in memory and hand them to the panel; what a free slot offers also depends on
 * the player and team held by UserMethods and TeamplayMethods, which Join sets. The popup test
 * launches the whole app instead, because it needs a server that answers.
 */
#include "gameserver/api/teams/TeamplayMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "teams/team/TeamInfoController.h"
#include "teams/team/TeamInfoViewController.h"
#include "tests/journeys/Journey.h"
#include "tests/support/SceneTest.h"

namespace Vorlex {
namespace {

using namespace Testing;
using namespace Vantorra;
using State = TeamPlayerAvatarController::State;

constexpr qint64 kPlayer = 1;

TeamMember Member(qint64 userId, const QString& name, qint64 teamId, int score = 0)
{
    TeamMember member;
    member.user = std::make_shared<VorlexUser>();
    member.user->userId = userId;
    member.user->username = name;
    member.user->teamDetails = TeamDetails{.teamId = teamId};
    member.stats.score = score;
    return member;
}

// The captain comes first and the others get the ids 101, 102 and so on, so a captain's id must
// stay clear of those. Names count from member0.
std::shared_ptr<Team> TeamOf(qint64 teamId, qint64 captainId, int memberCount)
{
    auto team = std::make_shared<Team>();
    team->teamId = teamId;
    team->captainId = captainId;
    team->name = "Team " + QString::number(teamId);
    for (int index = 0; index < memberCount; ++index)
        team->members.push_back(Member(index == 0 ? captainId : 100 + index, QString("member%1").arg(index), teamId));
    return team;
}

class TeamPanel : public SceneTest {
protected:
    // The panel can be found only once the scene is loaded, so a test's body may use the pointer
    // freely.
    TeamPanel()
    {
        LoadScene("TeamPanel { objectName: \"Panel\"; width: 600; inPopup: true }", {"Vorlex.Teams"});
        panel = Find<TeamInfoController>("Panel");
    }
    // Player and team are held outside the fixture and would otherwise reach into the next test.
    ~TeamPanel() override
    {
        TeamplayMethods::SetTeam(nullptr);
        UserMethods::SetPlayer(nullptr);
    }

    /// The player, as captain or member of the team held as theirs.
    void Join(const std::shared_ptr<Team>& team)
    {
        // The player's own team id has to match the held team, so both are set from the same
        // object.
        auto player = std::make_shared<VorlexSessionUser>();
        player->userId = kPlayer;
        player->username = "anna";
        player->teamDetails = TeamDetails{.teamId = team->teamId};
        UserMethods::SetPlayer(player);
        TeamplayMethods::SetTeam(team);
    }

    std::vector<State> States() const
    {
        std::vector<State> states;
        for (const auto* slot : panel->Slots())
            states.push_back(slot->GetState());
        return states;
    }

    TeamInfoController* panel = nullptr;
};

TEST_F(TeamPanel, FreeSlotsInviteOnlyInTheCaptainsOwnTeam)
{
    constexpr auto M = State::Member, I = State::Invite, V = State::Vacant;
    const auto mine = TeamOf(7, kPlayer, 2);
    Join(mine);
    panel->SetPlayerDataTeamPopup(*mine);
    // Two members leave four of the six slots free, and the captain can invite into each.
    EXPECT_THAT(States(), testing::ElementsAre(M, M, I, I, I, I));
    EXPECT_FALSE(panel->Slots()[1]->HidesCaptainActions());

    const auto other = TeamOf(8, 50, 3);
    panel->SetPlayerDataTeamPopup(*other);
    EXPECT_THAT(States(), testing::ElementsAre(M, M, M, V, V, V));
    EXPECT_TRUE(panel->Slots()[1]->HidesCaptainActions());

    // A plain member sees vacant places in the own team too.
    Join(TeamOf(7, 99, 2));
    // The panel is given the team whose captain is the player, while the held team of the same id
    // has captain 99. The free slots are vacant, so the held team decides who is captain.
    panel->SetPlayerDataTeamPopup(*mine);
    EXPECT_THAT(States(), testing::ElementsAre(M, M, V, V, V, V));
}

TEST_F(TeamPanel, MoreMembersThanSlotsShowsTheFirstSix)
{
    const auto crowded = TeamOf(8, 50, 8);
    // Eight members, member0 to member7, meet six slots, so the last one shown is member5.
    panel->SetPlayerDataTeamPopup(*crowded);
    EXPECT_EQ(panel->Slots().size(), 6);
    EXPECT_EQ(panel->Slots()[5]->Username(), "member5");
}

TEST_F(TeamPanel, ScoresFollowTheLeaguesCopyByNameAndLeaveTheRest)
{
    const auto team = TeamOf(8, 50, 2);
    panel->SetPlayerDataTeamPopup(*team);
    Team league = *team;
    // The league's copy has the same user id 50 but another name, so the score of 30 finds no slot
    // and the first stays at 0. The second member keeps the name and gets the 40.
    league.members[0] = Member(50, "renamed", 8, 30);
    league.members[1].stats.score = 40;
    panel->UpdatePlayerScores(league);
    EXPECT_EQ(panel->Slots()[0]->Member()->stats.score, 0);
    EXPECT_EQ(panel->Slots()[1]->Member()->stats.score, 40);
    EXPECT_EQ(panel->Slots()[2]->GetState(), State::Vacant);
}

TEST_F(TeamPanel, WrittenNamesDropWhatHasNoPicture)
{
    // A lone surrogate and emoji-like signs without a picture; the dog has one.
    const QString written = "Bo" + QString(QChar(0xD83D)) + "、𝄞🐶";
    // The same text goes into the team's and the member's name, since each is written to a label
    // of its own.
    const auto team = TeamOf(8, 50, 1);
    team->name = written;
    team->members[0].user->username = written;
    panel->SetTeamData(*team);
    panel->SetPlayerDataTeamPopup(*team);
    EXPECT_EQ(Find<Engine::Label>("TeamName")->Text(), "Bo🐶");
    EXPECT_EQ(Find<QQuickItem>("MemberSlot0")->findChild<Engine::Label*>("MemberName")->Text(), "Bo🐶");
}

using TeamPopup = Journey;

TEST_F(TeamPopup, AFailedLeagueReadEndsTheLoadingAndSaysSo)
{
    using namespace std::chrono_literals;
    LaunchAsNewPlayer();
    ASSERT_TRUE(Reaches("MainView"));
    Team team = *TeamOf(5, 100, 2);
    team.leagueId = 987654; // No such league.
    // Opened with a league id the server does not know, so the read fails; the popup must stay on
    // top with its spinner gone.
    TeamInfoViewController::Open(team, false);
    ASSERT_TRUE(EventuallySees("Connection error"));
    EXPECT_FALSE(Sees("TeamPanelSpinner"));
    EXPECT_EQ(TopScreen(), "TeamInfoView");
}

} // namespace
} // namespace Vorlex
