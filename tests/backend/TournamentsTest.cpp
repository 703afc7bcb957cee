/*
 * Tests the weekly tournament: playing rounds, summing them by day and claiming the prize. An id
 * of -1 enters the player in the running tournament, whose id the answer gives for use in later
 * requests. The tests move time with backend.Advance, and the week is over after seven days.
 */
#include "tests/backend/BackendTest.h"

namespace Backend {
namespace {

using namespace std::chrono_literals;

class TournamentsTest : public BackendTest {
protected:
    static Json PlayRound(WireClient& player, TournamentId id, int score)
    {
        Json round = Requests::Round(0, 0, score);
        round["tournamentId"] = id;
        return player.Call("tournament/playTournament", round);
    }

    static Json Claim(WireClient& player, TournamentId id)
    {
        return player.Call("tournament/claimPrice", {{"tournamentId", id}});
    }

    static Json StatsOf(const WireClient& player, const Json& answer)
    {
        for (const Json& participant : answer.at("tournament").at("participants")) {
            if (participant.at("user").at("userId") == player.userId)
                return participant.at("stats");
        }
        // A player who has not entered gives null, on which `at` throws, so a missing entry fails
        // the test.
        return nullptr;
    }
};

TEST_F(TournamentsTest, TheWeekSumsEachDaysBestAndARepeatedRoundCountsOnce)
{
    const Json first = PlayRound(ann, -1, 50'000);
    EXPECT_EQ(first.at("tournament").at("participants").size(), 20U);
    EXPECT_EQ(StatsOf(ann, first).at("oldPosition"), -1);
    const TournamentId id = first.at("tournament").at("tournamentId");
    EXPECT_EQ(PlayRound(bob, -1, 10).at("tournament").at("tournamentId"), id);
    PlayRound(ann, id, 40'000);

    backend.Advance(24h);
    // The same request as on the first day is taken for a repeat. Had it counted, the day's best
    // would be 50'000 and the sum 100'000 instead of 300 and 50'300.
    EXPECT_EQ(PlayRound(ann, -1, 50'000).at("userProgress").at("userExperience"), 20);
    EXPECT_EQ(StatsOf(ann, PlayRound(ann, id, 300)),
              (Json{{"score", 50'300}, {"dailyScore", 300}, {"oldPosition", 1}}));

    // Seven days after the first round the week is over, and the 900 are no longer added.
    backend.Advance(6 * 24h);
    EXPECT_EQ(StatsOf(ann, PlayRound(ann, id, 900)).at("score"), 50'300);
}

TEST_F(TournamentsTest, APrizeIsPaidOnceToAParticipantAfterTheWeek)
{
    const TournamentId id = PlayRound(ann, -1, 50'000).at("tournament").at("tournamentId");
    const auto coins = backend.Balance(ann.userId, Currency::Coins);
    EXPECT_EQ(Claim(ann, id).at("message"), "bad request");
    // Bob gave -1 nowhere in this test, so he has not entered, and naming the id does not let him
    // in.
    EXPECT_EQ(PlayRound(bob, id, 10).at("message"), "wrong user");

    backend.Advance(7 * 24h);
    EXPECT_EQ(Claim(bob, id).at("message"), "wrong user");
    // The claim also leads Ann on to the next tournament; a repeated claim gives the same id again
    // without a second prize.
    const TournamentId next = Claim(ann, id).at("tournament").at("tournamentId");
    EXPECT_NE(next, id);
    EXPECT_EQ(Claim(ann, id).at("tournament").at("tournamentId"), next);
    EXPECT_EQ(backend.Balance(ann.userId, Currency::Coins), coins + 100);
    EXPECT_EQ(ann.LogIn("Ann").at("tournamentId"), next);
}

} // namespace
} // namespace Backend
