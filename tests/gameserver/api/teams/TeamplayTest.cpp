/*
 * Tests the team part of the client against scripted answers: reading and joining teams, leagues
 * and their rewards, team games, chat and leaving. The fixture logs in a player who already has a
 * team, and its team requests are answered from one shared field, which a test fills before it
 * makes a call. Much of the state is expected to change before an answer arrives, so whether a
 * check stands before or after Settle matters.
 */
#include "gameserver/api/settings/CommonHelper.h"
#include "gameserver/api/teams/TeamRequests.h"
#include "gameserver/api/teams/TeamplayHelper.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "tests/support/gameserver/GameServerTest.h"

namespace Testing {
namespace {

using namespace Vantorra;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr qint64 kTeamId = 5;

// The team and its members all get the same score. Giving each answer its own number shows later
// which answer a standing came from.
std::shared_ptr<Team> TeamOf(qint64 teamId, const std::vector<qint64>& userIds, int score = 0)
{
    auto team = std::make_shared<Team>();
    team->teamId = teamId;
    team->leagueId = 9;
    team->division = 2;
    team->stats = LeagueStats{.score = score};
    for (const qint64 id : userIds)
        team->members.push_back({.user = VorlexUser::WithId(id), .stats = {.score = score}});
    return team;
}

std::shared_ptr<TeamLeague> LeagueOf(TeamList teams)
{
    auto league = std::make_shared<TeamLeague>();
    league->division = 2;
    league->startDate = 1234;
    league->teams = std::move(teams);
    return league;
}

// The rounds have to exist beforehand, because playing one writes the player's result into it.
std::shared_ptr<TeamGame> Offer()
{
    auto game = std::make_shared<TeamGame>();
    game->id = 40;
    game->odds = 1.4;
    for (int round = 0; round < Game::kRoundCount; ++round)
        game->rounds.push_back(std::make_shared<GameRound>());
    return game;
}

/// A player on the last level, whose team has been read.
class TeamplayTest : public GameServerTest {
protected:
    // The account has to be complete before LogIn, which hands it to the client. 440 points are
    // ten short of the end of the last level, so a single round of 50 already passes it.
    TeamplayTest()
    {
        account.userProgress = {.userExperience = 440, .userExperienceLevel = 3};
        account.teamDetails = TeamDetails{.teamId = kTeamId};
        for (const char* uri :
             {"team/readTeam", "team/readLeague", "team/joinTeam", "team/leaveTeam", "team/claimReward"})
            server.On(uri, [this](const SentRequest&) { return Reply::Ok(answer); });
        LogIn();
        ReadTeam(TeamOf(kTeamId, {kPlayerId, 1}));
    }

    // Sends whatever else a test has put into answer along with the team, then empties it, so a
    // later request does not repeat it. A one-time answer from the server takes precedence, and
    // the team given here is then ignored.
    void ReadTeam(std::shared_ptr<Team> team)
    {
        answer.team = std::move(team);
        TeamplayMethods::ReadMyTeam();
        Settle();
        answer = {};
    }

    void ReadLeague(TeamList teams)
    {
        answer.league = LeagueOf(std::move(teams));
        TeamplayMethods::ReadMyLeague();
        Settle();
        answer = {};
    }

    // Logs in by name instead of through LogIn, which clears the record of sent requests; the
    // tests that use this still want to read it.
    void RestartAndLogIn()
    {
        Restart();
        UserMethods::LoginWithUsername("anna", "password", {});
        Settle();
    }

    TeamResult answer;
};

TEST_F(TeamplayTest, OnlyALeagueChangesTheStandingsOfAHeldTeam)
{
    ReadLeague({TeamOf(6, {2}, 90), TeamOf(kTeamId, {kPlayerId}, 30)});
    // The new member list is taken over, but the 999 must not replace the 30 that the league set.
    // Member 3 was not held before and so keeps 999.
    ReadTeam(TeamOf(kTeamId, {kPlayerId, 3}, 999));
    // A league without the player's team leaves the team's standings as they were.
    ReadLeague({TeamOf(6, {2}, 95)});

    EXPECT_EQ(TeamplayMethods::team()->stats->score, 30);
    EXPECT_EQ(TeamplayHelper::GetPlayerTeamMember().stats.score, 30);
    EXPECT_EQ(TeamplayHelper::GetFirstOtherMember()->stats.score, 999);
    EXPECT_THAT(TeamplayMethods::teamLeague()->teams, SizeIs(1));
}

TEST_F(TeamplayTest, AnotherTeamIsJoinedWithItsOwnStandingsEvenWhenTheAnswerLacksThePlayer)
{
    answer.team = TeamOf(6, {2, kPlayerId}, 90);
    // The first of the two ids is joined. The answer holds only the team, so the client itself has
    // to enter team 6 in the player's record.
    TeamplayMethods::AutoJoinTeam({6, 7});
    Settle();

    EXPECT_EQ(server.SentTo("team/joinTeam").at(0).As<RequestJoinTeam>().teamId, 6);
    EXPECT_EQ(UserMethods::Player()->teamDetails->teamId, 6);
    EXPECT_EQ(TeamplayMethods::team()->stats->score, 90);
}

TEST_F(TeamplayTest, TheTeamItsLeagueAndTheGameAreRestoredAfterARestart)
{
    ReadLeague({TeamOf(6, {2}), TeamOf(7, {3}), TeamOf(kTeamId, {kPlayerId}, 30)});
    TeamplayMethods::AcceptTeamGame(Offer(), 20);
    TeamplayMethods::PlayTeamplayRound({.Score = 100});
    // The league is put together again from the cached teams, so one whose entry is missing is
    // left out: of 6, 7 and 5, the teams 6 and 5 remain.
    Methods::Cache().ClearCacheEntry<Team>(7);
    RestartAndLogIn();

    ASSERT_TRUE(TeamplayHelper::IsTeamFetched());
    const auto league = TeamplayMethods::teamLeague();
    ASSERT_THAT(league->teams, SizeIs(2));
    // Compares pointers: the team in the league and the player's team are one object, so a change
    // to one shows in the other.
    EXPECT_EQ(league->teams[1], TeamplayMethods::team());
    EXPECT_EQ(league->startDate, 1234);
    EXPECT_EQ(TeamplayMethods::TeamGame()->rounds[0]->MyScore(), 100);
    EXPECT_EQ(TeamplayHelper::GetTeamplayCellState(), CellKind::TeamPlayActiveGame);
    // Neither request was settled before the restart, so both were kept and sent after the new
    // login.
    EXPECT_EQ(server.SentTo("team/acceptTeamGame").at(0).As<RequestAcceptTeamGame>().betAmount, 20);
    EXPECT_EQ(server.SentTo("team/playTeamRound").at(0).As<RequestPlayTeamplayRound>().round.gameId, 40);
}

TEST_F(TeamplayTest, TheThirdRoundFinishesTheGameWithoutAnAnswerAndNeverPassesTheLastLevel)
{
    TeamplayMethods::AcceptTeamGame(Offer(), 10);
    for (const int score : {100, 20, 3})
        TeamplayMethods::PlayTeamplayRound({.Score = score, .Experience = 50});
    Settle();

    const auto game = TeamplayMethods::TeamGame();
    // Rounds count from 0, and after the third one the number stays at 2 instead of pointing past
    // the end.
    EXPECT_EQ(game->round, 2);
    EXPECT_TRUE(game->IsFinished());
    EXPECT_EQ(game->MyScore(), 123);
    // 440 + 3 x 50 = 590 points, with the level still at 3.
    EXPECT_EQ(UserMethods::Player()->userProgress, (UserProgress{590, 3}));
    // The player is finished, but the game stays active until the opponent has played the last
    // round too.
    EXPECT_TRUE(TeamplayHelper::HasActiveTeamGame());
    game->CurrentRound()->player2Done = true;
    EXPECT_EQ(TeamplayHelper::GetTeamplayCellState(), CellKind::TeamPlayHasTeam);
}

TEST_F(TeamplayTest, ListenersHearOnceAfterAnyNumberOfLoginsAndLearnOfADismissal)
{
    // A second login after the one in the fixture; listeners must not be called twice for it.
    LogIn();
    std::vector<bool> heard;
    TeamplayMethods::RegisterTeamListener({&owner, [&](const auto& team) { heard.push_back(team != nullptr); }});
    ReadLeague({TeamOf(kTeamId, {kPlayerId})});
    // The member list no longer names the player, which counts as a dismissal: listeners get a
    // null team, and the league goes too.
    ReadTeam(TeamOf(kTeamId, {1}));

    EXPECT_THAT(heard, ElementsAre(true, true, false));
    EXPECT_EQ(TeamplayMethods::teamLeague(), nullptr);
    Restart();
    EXPECT_FALSE(TeamplayHelper::IsInTeam());
}

TEST_F(TeamplayTest, LeavingForgetsTheTeamAtOnceAndALateAnswerDoesNotBringItBack)
{
    TeamplayMethods::AcceptTeamGame(Offer(), 10);
    answer.team = TeamOf(kTeamId, {kPlayerId});
    // This read is still unanswered when the player leaves. Its answer holds the team and arrives
    // during Settle, where it must be ignored.
    TeamplayMethods::ReadMyTeam();
    TeamplayMethods::LeaveTeam(kTeamId);
    EXPECT_EQ(TeamplayHelper::GetTeamplayCellState(), CellKind::TeamPlayNoTeam);
    EXPECT_EQ(Methods::Cache().GetCacheEntry<Team>(kTeamId), nullptr);

    Settle();
    EXPECT_EQ(TeamplayMethods::team(), nullptr);
    EXPECT_EQ(TeamplayMethods::TeamGame(), nullptr);
}

TEST_F(TeamplayTest, AFinishedLeagueIsHeldUntilItsClaimWhoseAnswerCannotRenewIt)
{
    const auto archived = LeagueOf({TeamOf(kTeamId, {1, kPlayerId})});
    // The reward sits on the player's own entry, which is the second member here, and not on the
    // team.
    archived->teams[0]->members[1].reward = {.currency = 1, .amount = 250};
    answer.archivedLeague = archived;
    ReadTeam(TeamplayMethods::team());
    // The second read brings no archived league, since ReadTeam has emptied answer. The first one
    // must still be held.
    ReadTeam(TeamplayMethods::team());
    EXPECT_EQ(TeamplayHelper::GetTeamplayCellState(), CellKind::TeamPlayClaimReward);
    EXPECT_EQ(TeamplayHelper::GetRewardAmount(), 250);

    // The answer to the claim contains the finished league once more, which must not make the
    // reward claimable again.
    answer.archivedLeague = archived;
    TeamplayMethods::ClaimLeaguePrice();
    Settle();
    EXPECT_THAT(server.SentTo("team/claimReward"), SizeIs(1));
    EXPECT_FALSE(TeamplayHelper::CanClaimReward());
}

TEST_F(TeamplayTest, SparseAnswersAreReadOrReported)
{
    Outcome<Team> outcome;
    // The answer is empty, so the caller gets an error, while the team read earlier stays in
    // place.
    TeamplayMethods::ReadMyTeam(outcome.Receiver());
    Settle();
    EXPECT_EQ(outcome.Reason(), TessaroConnector::ConnectorErrorReason::DeserializationError);
    EXPECT_TRUE(TeamplayHelper::IsTeamFetched());

    // Teams and members may come as a single object instead of a list. The member without a user
    // is dropped, and null statistics fall back to their defaults, with an accuracy of 0.5.
    server.Once("team/readTeam", Reply::Ok(R"({"league": {"teams": {"teamId": 6, "members": {"user": {"userId": 2}}}},
        "team": {"teamId": 5, "members": [{}, {"user": {"userId": 77}, "memberStatistics": null}]}})"));
    ReadTeam(nullptr);
    EXPECT_THAT(TeamplayMethods::team()->members, SizeIs(1));
    EXPECT_EQ(TeamplayHelper::GetPlayerTeamMember().memberStatistics.accuracy, 0.5);
    EXPECT_THAT(TeamplayMethods::teamLeague()->teams[0]->members, SizeIs(1));

    // Only a list of members can say that the player is out.
    server.Once("team/readTeam", Reply::Ok(R"({"team": {"teamId": 5}})"));
    ReadTeam(nullptr);
    EXPECT_TRUE(TeamplayMethods::team());
    server.Once("team/readTeam", Reply::Ok(R"({"team": {"teamId": 5, "members": []}})"));
    ReadTeam(nullptr);
    EXPECT_FALSE(TeamplayMethods::team());
}

TEST_F(TeamplayTest, TheBoosterGetsFourTeammatesAndAlwaysTheLast)
{
    ReadTeam(TeamOf(kTeamId, {1, 2, kPlayerId, 3, 4, 5}));
    EXPECT_TRUE(TeamplayHelper::IsTeamFull(*TeamplayMethods::team()));
    // Without the player five teammates remain for four places. The choice varies, so it is
    // repeated, while member 5 must be at the end every time.
    for (int draw = 0; draw < 50; ++draw) {
        const auto members = TeamplayHelper::GetMembersForBooster();
        ASSERT_THAT(members, SizeIs(4));
        EXPECT_TRUE(members.back().Is(5));
        EXPECT_TRUE(std::ranges::none_of(members, [](const TeamMember& member) { return member.Is(kPlayerId); }));
    }
}

TEST_F(TeamplayTest, OnlyOthersLinesAfterTheLastReadingAreUnread)
{
    const qint64 now = CommonHelper::GetCurrentUnixTimeInMilliSeconds();
    const GameChatConversation chat{.messages = {{.timeSent = now, .sender = 1},
                                                 {.timeSent = now + 1, .sender = 1},
                                                 {.timeSent = now + 1, .sender = kPlayerId}}};
    // The player's own line does not count. Marking the chat read at the current time leaves only
    // the line one millisecond later, so a line sent at exactly that time is read.
    EXPECT_EQ(TeamplayHelper::GetNumberOfUnreadChatMessages(chat), 2);
    TeamplayMethods::MarkTeamChatRead();
    EXPECT_EQ(TeamplayHelper::GetNumberOfUnreadChatMessages(chat), 1);
}

TEST_F(TeamplayTest, AfterLoggingOutNothingIsHeldAndNothingIsSent)
{
    UserMethods::Logout();
    TeamplayMethods::ReadMyTeam();
    TeamplayMethods::ReadMyLeague();
    TeamplayMethods::RequestTeamGame({});
    TeamplayMethods::AcceptTeamGame(Offer(), 10);
    TeamplayMethods::PlayTeamplayRound({});
    TeamplayMethods::ClaimLeaguePrice();
    EXPECT_EQ(TeamplayHelper::GetTeamplayCellState(), CellKind::TeamPlayNoTeam);
    // Even without a team the helper returns a member with a user, so callers can use it without a
    // check.
    EXPECT_NE(TeamplayHelper::GetPlayerTeamMember().user, nullptr);

    server.ForgetSent();
    // Sending starts again with the login, so a request kept from the calls above would show up
    // now.
    RestartAndLogIn();
    EXPECT_THAT(server.SentUris().filter("team/"), IsEmpty());
}

} // namespace
} // namespace Testing
