/*
 * Takes one player through a tournament week, a team bet, a league's reward, team chat and
 * removals from a team, against a running backend. The fixture changes the player directly on the
 * backend and then restarts the client, which picks up the new level and balance when it logs in.
 * The tests act through the client's methods, move the clock with SkipTime, and compare the
 * client's cached wallet with the backend's own balance.
 */
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/teams/TeamplayHelper.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "gameserver/api/tournaments/TournamentHelper.h"
#include "gameserver/api/tournaments/TournamentMethods.h"
#include "tests/support/gameserver/LiveBackendTest.h"

#include "backend/teams/Membership.h"
#include "backend/teams/Teams.h"

namespace Testing {
namespace {

using namespace Vantorra;
using Backend::Currency;
using testing::SizeIs;

/// More than any sample player scores.
constexpr int kUnbeatable = 50'000;

/// A player for whom teams and tournaments are unlocked.
class TeamsAndTournamentsTest : public LiveBackendTest {
protected:
    // The id can be looked up only after the registration has settled. Level and chips are changed
    // without the client's knowledge, so the restart has to come last. The 10,000 chips cover the
    // bet of the team test.
    TeamsAndTournamentsTest()
    {
        UserMethods::RegisterUser("Anna", "secret", std::nullopt, {});
        Settle();
        playerId = backend.IdOf("Anna");
        backend.SetLevel(playerId, 10);
        backend.Credit(playerId, {Currency::Chips, 10'000});
        StartAgain();
    }

    // AutoLogin needs no name or password here, because the registration left stored credentials
    // that outlive the restart.
    void StartAgain()
    {
        Restart();
        UserMethods::AutoLogin();
        Settle();
    }

    /// As the home screen does.
    void Refresh()
    {
        GameMethods::GetAllGameLists({});
        TeamplayMethods::ReadMyTeam();
        Settle();
        // Asked for only after the team has settled, so that this call starts from the team just
        // read.
        TeamplayMethods::ReadMyLeague();
        Settle();
    }

    // Only the score differs between rounds; the experience and the single move stay the same.
    static GameRoundResult Round(int score)
    {
        return {.Score = score, .Experience = 10, .Moves = {{.Sequence = {0, 1, 5}, .TimeOffset = 1200}}};
    }

    qint64 playerId = 0;
};

TEST_F(TeamsAndTournamentsTest, ATournamentWeekFromJoiningToTheClaimedPrize)
{
    Refresh();
    ASSERT_TRUE(TournamentHelper::IsTournamentPending());
    // There is no separate call for joining: the first round played turns the pending tournament
    // into an active one.
    TournamentMethods::PlayTournamentRound(Round(kUnbeatable));
    Settle();
    EXPECT_TRUE(TournamentHelper::IsTournamentActive());
    EXPECT_EQ(TournamentHelper::GetNumberOfParticipants(), 20);
    // The player's own score cannot be beaten, so the second place belongs to a sample player, who
    // must have scored on the first day too.
    EXPECT_GT(TournamentMethods::dailyLeaderboard().at(1)->stats.dailyScore, 0);

    SkipTime(24h);
    StartAgain();
    TournamentMethods::PlayTournamentRound(Round(7));
    Settle();
    // The week adds up its days: 50,000 from the first and 7 from the second make 50,007.
    EXPECT_EQ(TournamentHelper::GetMyWeeklyTournamentParticipant()->stats.score, kUnbeatable + 7);

    // With the day skipped above this makes seven, and the tournament is over.
    SkipTime(6 * 24h);
    Refresh();
    ASSERT_TRUE(TournamentHelper::IsTournamentFinished());
    const auto before = backend.Balance(playerId, Currency::Coins);
    TournamentMethods::ClaimTournamentPrice();
    Settle();
    EXPECT_EQ(backend.Balance(playerId, Currency::Coins), before + 100);
    EXPECT_EQ(CommerceMethods::GetCachedCommerceWalletCoins()->amount, before + 100);
    // The claim leads straight into the next tournament, which is active at once and starts again
    // from 0 points.
    EXPECT_TRUE(TournamentHelper::IsTournamentActive());
    EXPECT_EQ(TournamentHelper::GetMyWeeklyTournamentParticipant()->stats.score, 0);
}

TEST_F(TeamsAndTournamentsTest, FoundingATeamWinningABetAndClaimingTheLeaguesReward)
{
    Team wish;
    wish.name = "Night Owls";
    wish.icon = 1010;
    TeamplayMethods::CreateTeam(wish);
    Settle();
    ASSERT_TRUE(TeamplayHelper::IsTeamCaptain());
    EXPECT_THAT(TeamplayMethods::teamLeague()->teams, SizeIs(10));

    Outcome<TeamResult> offers;
    TeamplayMethods::RequestTeamGame(offers.Receiver());
    Settle();
    ASSERT_THAT(offers.answer->games, SizeIs(3));
    const auto offer = offers.answer->games[0];
    EXPECT_TRUE(offer->player2User->teamDetails && offer->statistics);
    constexpr int kBet = 10'000;
    TeamplayMethods::AcceptTeamGame(offer, kBet);
    Settle();
    // The client's cached chips must match the backend's balance once the bet has settled, without
    // any correction by the test.
    EXPECT_EQ(CommerceMethods::GetCachedCommerceWalletChips()->amount, backend.Balance(playerId, Currency::Chips));

    for (int round = 0; round < Game::kRoundCount; ++round) {
        // Checked before each round, since a game that ended early or did not move on would make
        // the next call meaningless. The streamed number names the round that failed.
        ASSERT_EQ(TeamplayHelper::GetTeamplayCellState(), CellKind::TeamPlayActiveGame) << round;
        TeamplayMethods::PlayTeamplayRound(Round(kUnbeatable));
        Settle();
        EXPECT_FALSE(TeamplayMethods::TeamGame()->rounds[round]->OpponentMoves().empty());
    }
    EXPECT_FALSE(TeamplayHelper::HasActiveTeamGame());
    EXPECT_TRUE(TeamplayMethods::TeamGame()->DidPlayerWin());
    // The win is cut to whole chips first and then halved: odds of 1.5 would turn 10,000 into
    // 15,000 and give a share of 7,500.
    const int share = static_cast<int>(kBet * offer->odds) / 2;
    // The cached wallet does not learn of the win by itself. Without this call it would stay
    // behind the backend's balance by the share.
    CommerceMethods::UpdateChipsLocally(share);
    EXPECT_EQ(CommerceMethods::GetCachedCommerceWalletChips()->amount, backend.Balance(playerId, Currency::Chips));
    // The same share also counts as the player's score in the league, and it is enough to put the
    // team first.
    EXPECT_EQ(TeamplayHelper::GetPlayerTeamMember().stats.score, share);
    EXPECT_EQ(TeamplayMethods::team()->stats->position, 1);

    SkipTime(7 * 24h);
    StartAgain();
    Refresh();
    ASSERT_EQ(TeamplayHelper::GetRewardAmount(), 1000);
    // The archived league keeps the team as it was during the finished week, in division 1, while
    // the current team has moved to division 2 with its score back at 0.
    EXPECT_EQ(TeamplayHelper::GetMyTeamFromList(TeamplayMethods::archivedLeague()->teams)->division, 1);
    EXPECT_EQ(TeamplayMethods::team()->division, 2);
    EXPECT_EQ(TeamplayMethods::team()->stats->score, 0);
    // As with the chips, the reward is added to the cached wallet by the caller. The last
    // comparison shows that the backend paid the same amount.
    CommerceMethods::UpdateCoinsLocally(TeamplayHelper::GetRewardAmount());
    TeamplayMethods::ClaimLeaguePrice();
    Refresh();
    EXPECT_FALSE(TeamplayHelper::CanClaimReward());
    EXPECT_EQ(CommerceMethods::GetCachedCommerceWalletCoins()->amount, backend.Balance(playerId, Currency::Coins));
}

TEST_F(TeamsAndTournamentsTest, FindingATeamChattingInItAndLeavingIt)
{
    Outcome<TeamResult> found;
    TeamplayMethods::RequestAvailableTeams(0, 1500, found.Receiver());
    Settle();
    const qint64 teamId = found.answer->teams[0]->teamId;
    TeamplayMethods::JoinTeam(teamId);
    TeamplayMethods::SendTeamChatMessage(teamId, "Hello!");
    Settle();

    SkipTime(1min);
    Refresh();
    EXPECT_FALSE(TeamplayHelper::IsTeamCaptain());
    // The player's own lines do not count as unread, so this one was written by a teammate during
    // the skipped minute.
    EXPECT_EQ(TeamplayHelper::GetNumberOfUnreadChatMessages(TeamplayMethods::team()->chatConversation), 1);

    TeamplayMethods::LeaveTeam(teamId);
    Settle();
    // The restart makes sure that the login does not bring the team back.
    StartAgain();
    EXPECT_FALSE(TeamplayHelper::IsInTeam());
}

TEST_F(TeamsAndTournamentsTest, ARemovalByTheCaptainIsToldOnceAndALeaveElsewhereIsNot)
{
    Outcome<TeamResult> found;
    TeamplayMethods::RequestAvailableTeams(0, 1500, found.Receiver());
    Settle();
    // Refers into the answer held by found, which must stay untouched until the end of the test.
    const Team& team = *found.answer->teams[0];
    // Joins the team, ends the membership on one of two ways and lets the client find out. A
    // failed ASSERT inside returns from the lambda only, and the test goes on.
    const auto sendAway = [&](bool byTheCaptain, bool readsThePlayerFirst = false) {
        TeamplayMethods::JoinTeam(team.teamId);
        Settle();
        ASSERT_TRUE(TeamplayHelper::IsInTeam());
        // Changes the backend's world directly, so the client hears nothing until its next read.
        backend.Transact([&](Backend::World& world) {
            if (byTheCaptain)
                Backend::Membership::Dismiss(world, team.teamId, Backend::Teams::Get(world, team.teamId).captain,
                                             playerId);
            else
                Backend::Membership::Leave(world, playerId);
        });
        if (readsThePlayerFirst) {
            UserMethods::ReadPlayer();
            Settle();
        }
        Refresh();
        EXPECT_FALSE(TeamplayHelper::IsInTeam());
        EXPECT_EQ(TeamplayMethods::team(), nullptr);
    };

    sendAway(false);
    EXPECT_EQ(TeamplayMethods::TakeRemoval(), std::nullopt);
    sendAway(true);
    // Taking the name also clears it, so the second call returns nothing, and neither may the next
    // Refresh report the same removal again.
    EXPECT_EQ(TeamplayMethods::TakeRemoval(), team.name);
    EXPECT_EQ(TeamplayMethods::TakeRemoval(), std::nullopt);
    Refresh();
    EXPECT_EQ(TeamplayMethods::TakeRemoval(), std::nullopt);
    // The player's own record, read again for another device's changes, no longer names the team.
    sendAway(true, true);
    EXPECT_EQ(TeamplayMethods::TakeRemoval(), team.name);
}

} // namespace
} // namespace Testing
