/*
 * Tests teams through the requests that players send: founding, joining, chat, invitations, bets
 * on team games and the weekly league. The helpers of TeamsTest send these requests and return the
 * answer, in which a refusal shows up as `message`. A team game runs from Offer, which returns the
 * game with the opponent's scores, through Accept, which stakes the chips, to one playTeamRound
 * for each round. Leagues are settled by time, so their test moves the clock by seven days and
 * then reads the team or claims.
 */
#include "tests/backend/BackendTest.h"

#include "backend/core/World.h"
#include "backend/teams/Teams.h"

namespace Backend {
namespace {

using namespace std::chrono_literals;
using testing::SizeIs;

constexpr UserId kFreeSamplePlayer = 1;
constexpr TeamId kOpenSampleTeam = 13;
constexpr TeamId kFullSampleTeam = 15;

class TeamsTest : public BackendTest {
protected:
    // Privacy 1 lets anyone join and 0 asks for an invitation. The id 0 goes with founding, while
    // updateTeam needs the team's own id.
    static Json Wish(const std::string& name, int privacy = 1, TeamId id = 0)
    {
        return {{"team", {{"teamId", id}, {"name", name}, {"icon", 1010}, {"privacy", privacy}}}};
    }

    static Json Call(WireClient& player, const std::string& action, const Json& members)
    {
        return player.Call("team/" + action, members);
    }

    static TeamId Found(WireClient& player, const std::string& name, int privacy = 1)
    {
        return Call(player, "createTeam", Wish(name, privacy)).at("team").at("teamId");
    }

    static Json ReadTeam(WireClient& player, TeamId id) { return Call(player, "readTeam", {{"teamId", id}}); }
    static Json Join(WireClient& player, TeamId id) { return Call(player, "joinTeam", {{"teamId", id}}); }
    static Json Offer(WireClient& player) { return Call(player, "requestTeamGame", Json::object()).at("games").at(0); }

    static Json Accept(WireClient& player, const Json& game, int bet)
    {
        return Call(player, "acceptTeamGame", {{"game", game}, {"betAmount", bet}});
    }

    /// Plays each round this many points ahead of the opponent, and sends every request twice.
    static Json PlayOut(WireClient& player, const Json& game, int bet, int lead)
    {
        // A repeat must change nothing: a stake taken twice or a prize paid twice would show in
        // the balances that the tests check afterwards.
        Accept(player, game, bet);
        Json answer = Accept(player, game, bet);
        for (const Json& round : game.at("rounds")) {
            // Held at 0 since a negative lead could go below it; with a lead of -1, an opponent's
            // 0 gives a tied round and not a lost one.
            const int score = std::max(round.at("player2Score").get<int>() + lead, 0);
            Call(player, "playTeamRound", Requests::Round(game.at("id"), round.at("round"), score));
            answer = Call(player, "playTeamRound", Requests::Round(game.at("id"), round.at("round"), score));
        }
        return answer;
    }

    std::int64_t Chips(const WireClient& player) { return backend.Balance(player.userId, Currency::Chips); }
    std::int64_t Coins(const WireClient& player) { return backend.Balance(player.userId, Currency::Coins); }
};

TEST_F(TeamsTest, EveryLanguageHasAnOpenTeamWithRoomAndPrivateTeamsAreNotFound)
{
    for (int language = 0; language < 13; ++language) {
        const Json first = Call(ann, "listAvailableTeams", {{"gameLanguage", language}}).at("teams").at(0);
        EXPECT_EQ(first.at("language"), language);
        EXPECT_LT(first.at("members").size(), 6U);
    }
    EXPECT_THAT(Call(ann, "findTeam", {{"teamName", "vowel"}}).at("teams"), SizeIs(1));
    EXPECT_THAT(Call(ann, "findTeam", {{"teamName", "Secret"}}).at("teams"), SizeIs(0));
    EXPECT_EQ(Join(ann, kFullSampleTeam).at("message"), "bad request");
}

TEST_F(TeamsTest, ANameIsTakenOnceAndARepeatedFoundingFindsItsTeam)
{
    const TeamId owls = Found(ann, "Owls");
    EXPECT_EQ(Found(ann, "Owls"), owls);
    // A taken name in other case, a name of two letters and one of blanks.
    for (const char* name : {"oWLS", "ab", "    "})
        EXPECT_EQ(Call(bob, "createTeam", Wish(name)).at("message"), "invalid teamname") << name;
}

TEST_F(TeamsTest, ANameIsHeldToTheRuleOfNamesOnCreateAndUpdateButAnOldNameStays)
{
    stranger.Register("Cid");
    const TeamId owls = Found(ann, "Owls");
    Found(bob, "BOX");
    // These hold direction controls, a zero-width space, a NUL, a line break, a leading blank and
    // a mix of Latin and Cyrillic letters. The one with the NUL gives its length because a plain
    // literal would end there.
    const std::string refused[] = {"Owls\u202E",
                                   "\u2066Bats",
                                   "Ba\u200Bts",
                                   std::string("Ba\0ts", 6),
                                   "Bats\nBats",
                                   " Bats",
                                   "Nik\u043E\u043B\u0430\u0439"};
    for (const std::string& name : refused) {
        EXPECT_EQ(Call(stranger, "createTeam", Wish(name)).at("message"), "invalid teamname")
            << testing::PrintToString(name);
        EXPECT_EQ(Call(ann, "updateTeam", Wish(name, 1, owls)).at("message"), "invalid teamname");
    }
    // Look-alikes: a zero for an O, and Cyrillic letters for Latin ones.
    EXPECT_EQ(Call(stranger, "createTeam", Wish("0wls")).at("message"), "invalid teamname");
    EXPECT_EQ(Call(ann, "updateTeam", Wish("\u0412\u041E\u0425", 1, owls)).at("message"), "invalid teamname");
    EXPECT_EQ(ReadTeam(bob, owls).at("team").at("name"), "Owls");

    // Puts a name into the store that both requests have just refused, by saving the team
    // directly. The update below keeps that name and changes the privacy alone, so it must pass.
    backend.Transact([&](World& world) {
        Team old = Teams::Get(world, owls);
        old.name = "Owls\u202E";
        Teams::Save(world, old);
    });
    EXPECT_EQ(Call(ann, "updateTeam", Wish("Owls\u202E", 0, owls)).at("team").at("privacy"), 0);
}

TEST_F(TeamsTest, OnlyTheCaptainLeadsAndOnlyMembersShareTheChat)
{
    const TeamId owls = Found(ann, "Owls");
    const Json line{{"teamId", owls}, {"chatMessage", "Hello"}};
    Call(ann, "sendTeamChatMessage", line);
    EXPECT_EQ(Call(bob, "sendTeamChatMessage", line).at("message"), "wrong user");
    EXPECT_FALSE(ReadTeam(bob, owls).at("team").contains("chatConversation"));

    // One message: Bob's refused line was not kept, and a new member sees what was said before he
    // joined.
    EXPECT_THAT(Join(bob, owls).at("team").at("chatConversation").at("messages"), SizeIs(1));
    EXPECT_EQ(Call(bob, "updateTeam", Wish("Bats", 1, owls)).at("message"), "wrong user");
    EXPECT_EQ(Call(bob, "kickFromTeam", {{"teamId", owls}, {"memberId", ann.userId}}).at("message"), "wrong user");
    const Json toBob{{"teamId", owls}, {"memberId", bob.userId}};
    EXPECT_EQ(Call(bob, "resignCaptain", toBob).at("message"), "wrong user");

    Call(ann, "resignCaptain", toBob);
    // Ann is no longer captain here, yet the repeat of the request that made Bob captain is
    // answered with the new state and not refused.
    EXPECT_EQ(Call(ann, "resignCaptain", toBob).at("team").at("captainId"), bob.userId);
    EXPECT_EQ(Call(bob, "updateTeam", Wish("Bats", 1, owls)).at("user").at("teamDetails").at("name"), "Bats");
}

TEST_F(TeamsTest, APrivateTeamTakesAnInvitationThatADismissalVoids)
{
    const TeamId owls = Found(ann, "Owls", 0);
    EXPECT_EQ(Join(bob, owls).at("message"), "wrong user");

    Call(ann, "inviteUser", {{"friendId", bob.userId}});
    Call(ann, "inviteUser", {{"friendId", bob.userId}});
    // Two invitations to the same person leave one entry. It is listed among Bob's games, but
    // acceptGame refuses it: he gets in through joinTeam.
    const Json invitations = Games(bob, kInvites);
    ASSERT_THAT(invitations, SizeIs(1));
    EXPECT_EQ(invitations[0].at("type"), 3);
    EXPECT_EQ(invitations[0].at("player1User").at("teamDetails").at("teamId"), owls);
    EXPECT_THAT(Games(ann, kRequests), SizeIs(0));
    EXPECT_EQ(bob.Call("game/tembit/acceptGame", Requests::AboutGame(invitations[0].at("id"))).at("message"),
              "bad request");

    EXPECT_THAT(Join(bob, owls).at("team").at("members"), SizeIs(2));
    Call(ann, "kickFromTeam", {{"teamId", owls}, {"memberId", bob.userId}});
    // The earlier invitation no longer opens the team once the captain has dismissed him.
    EXPECT_EQ(Join(bob, owls).at("message"), "wrong user");
}

TEST_F(TeamsTest, ASamplePlayerJoinsAndChatsButTheTeamEndsWithItsLastPerson)
{
    const TeamId owls = Found(ann, "Owls");
    Call(ann, "inviteUser", {{"friendId", kFreeSamplePlayer}});
    // The clock moves twice, first for the sample player to join and then for it to answer Ann's
    // message.
    backend.Advance(1min);
    Call(ann, "sendTeamChatMessage", {{"teamId", owls}, {"chatMessage", "Welcome"}});
    backend.Advance(1min);
    const Json team = Join(bob, owls).at("team");
    EXPECT_THAT(team.at("chatConversation").at("messages"), SizeIs(2));
    EXPECT_EQ(team.at("chatConversation").at("messages").back().at("sender"), kFreeSamplePlayer);

    EXPECT_FALSE(Call(ann, "leaveTeam", {{"teamId", owls}}).at("user").contains("teamDetails"));
    // The captaincy passes to Bob although the sample player joined before him.
    EXPECT_EQ(ReadTeam(bob, owls).at("team").at("captainId"), bob.userId);

    // Joining another team takes Bob out of Owls without a leaveTeam. The sample player alone does
    // not keep the team going: it is left without members, its name is free again, and its league
    // still lists ten teams.
    Join(bob, kOpenSampleTeam);
    EXPECT_THAT(ReadTeam(ann, owls).at("team").at("members"), SizeIs(0));
    EXPECT_THAT(Call(ann, "readLeague", {{"leagueId", team.at("leagueId")}}).at("league").at("teams"), SizeIs(10));
    EXPECT_NE(Found(ann, "Owls"), owls);
}

TEST_F(TeamsTest, ABetIsSettledOnceByItsOutcome)
{
    Found(ann, "Owls");
    PlayOut(ann, Offer(ann), 20, 0);
    EXPECT_EQ(Chips(ann), 100);
    PlayOut(ann, Offer(ann), 20, -1);
    EXPECT_EQ(Chips(ann), 80);

    const Json game = Offer(ann);
    // With odds of 3 this is 150 / 2 = 75, so the balance goes from 80 to 30 and then to 105. The
    // sum holds just where half exceeds the stake, because a win pays back at least the bet; hence
    // the check that follows.
    const int half = static_cast<int>(50 * game.at("odds").get<double>()) / 2;
    ASSERT_GT(half, 50) << "the first offer is the strongest opponent";
    const Json stats = PlayOut(ann, game, 50, 1).at("team").at("stats");
    EXPECT_EQ(Chips(ann), 30 + half);
    EXPECT_EQ(stats.at("score"), half);
    for (const char* outcome : {"won", "lost", "equal"})
        EXPECT_EQ(stats.at(outcome), 1) << outcome;
}

TEST_F(TeamsTest, ATeamGameIsTheOfferedPlayersAloneAndANewBetGivesUpTheOld)
{
    const TeamId owls = Found(ann, "Owls");
    Join(bob, owls);
    const Json first = Offer(ann);
    EXPECT_EQ(Accept(bob, first, 10).at("message"), "wrong user");
    EXPECT_EQ(Accept(ann, first, 101).at("message"), "insufficient funds");
    EXPECT_EQ(Call(ann, "playTeamRound", Requests::Round(first.at("id"), 0, 50)).at("message"), "bad request");

    Accept(ann, first, 10);
    // Rounds go in order: round 1 is refused while round 0 is still to be played.
    EXPECT_EQ(Call(ann, "playTeamRound", Requests::Round(first.at("id"), 1, 50)).at("message"), "bad request");
    // Accepting a second game forfeits the first: its 10 chips are gone, it counts as lost and its
    // rounds are refused. With the new stake that leaves 100 - 10 - 10 = 80.
    Accept(ann, Offer(ann), 10);
    EXPECT_EQ(Call(ann, "playTeamRound", Requests::Round(first.at("id"), 0, 50)).at("message"), "bad request");
    EXPECT_EQ(ReadTeam(ann, owls).at("team").at("stats").at("lost"), 1);
    EXPECT_FALSE(ReadTeam(ann, owls).contains("game"));
    EXPECT_EQ(Chips(ann), 80);
}

TEST_F(TeamsTest, TheWinnersShareThePrizeAndRiseAndIdleTeamsFallAgain)
{
    const TeamId owls = Found(ann, "Owls");
    Join(bob, owls);
    backend.Credit(ann.userId, {Currency::Chips, 100'000});
    PlayOut(ann, Offer(ann), 100'000, 1);
    // Read after the game, so that the difference below is the league's prize alone.
    const auto coins = Coins(ann);

    backend.Advance(7 * 24h);
    EXPECT_EQ(ReadTeam(ann, owls).at("team").at("division"), 2);
    // The first claim pays the 500; the second is answered alike but adds nothing.
    for (int repeat = 0; repeat < 2; ++repeat)
        EXPECT_FALSE(Call(ann, "claimReward", {{"teamId", owls}}).contains("archivedLeague"));
    EXPECT_EQ(Coins(ann), coins + 500);

    // Bob's unclaimed 500 come on top of his half of the last place's 40.
    backend.Advance(7 * 24h);
    const Json answer = ReadTeam(bob, owls);
    EXPECT_EQ(answer.at("team").at("division"), 1);
    // Index 9 is the last of ten places and member 1 is Bob, who joined second: 500 + 40 / 2 =
    // 520.
    EXPECT_EQ(answer.at("archivedLeague").at("teams").at(9).at("members").at(1).at("reward").at("amount"), 520);
    const auto before = Coins(bob);
    // Leaving pays out the reward that he has not claimed, so it is not lost with the membership.
    Call(bob, "leaveTeam", {{"teamId", owls}});
    EXPECT_EQ(Coins(bob), before + 520);
}

} // namespace
} // namespace Backend
