/*
 * Runs the tournament calls against a scripted server and reads the resulting local state back
 * through TournamentHelper and the wallet and experience getters. TournamentOf builds a tournament
 * from a short table, and Refresh delivers it the way a player would get it, inside the reply to a
 * game list request. Replies take effect in Settle, so an expectation placed before Settle checks
 * what the client did by itself, and one placed after it checks what the answer changed.
 */
#include "connector/environment/FilePersistantManager.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/settings/CommonHelper.h"
#include "gameserver/api/tournaments/TournamentHelper.h"
#include "gameserver/api/tournaments/TournamentMethods.h"
#include "gameserver/api/tournaments/TournamentRequests.h"
#include "gameserver/model/games/CacheableGameLists.h"
#include "tests/support/gameserver/GameServerTest.h"

namespace Testing {
namespace {

using namespace Vantorra;
using testing::ElementsAre;

constexpr qint64 kTournamentId = 8;

// Rows are written positionally and trailing fields may be left out: {1, 500} is user 1 with a
// daily score of 500, a weekly score of 0 and no prize.
struct Entry {
    qint64 userId = 0;
    int dailyScore = 0;
    int score = 0;
    int prize = 0;
};

std::shared_ptr<Tournament> TournamentOf(const std::vector<Entry>& entries)
{
    auto tournament = std::make_shared<Tournament>();
    tournament->tournamentId = kTournamentId;
    tournament->participants.Edit();
    for (const Entry& entry : entries) {
        // Entry puts the daily score first, but designated initializers have to follow the order
        // in which the stats declare their fields, so the two scores change places here.
        tournament->participants.push_back(std::make_shared<TournamentParticipant>(TournamentParticipant{
            .user = VorlexUser::WithId(entry.userId),
            .stats = {.score = entry.score, .dailyScore = entry.dailyScore},
            .reward = Reward{.amount = entry.prize},
        }));
    }
    return tournament;
}

class TournamentTest : public GameServerTest {
protected:
    TournamentTest()
    {
        // The same id as in TournamentOf, set together with the balance reply before LogIn runs.
        account.tournamentId = kTournamentId;
        server.On("commerce/getBalance", Reply::Ok(R"({"currency": 1, "amount": 50})"));
        LogIn();
    }

    // The reply has to be registered before the lists are requested, and Settle lets it arrive, so
    // the tournament is in place when this returns.
    void Refresh(std::shared_ptr<Tournament> tournament)
    {
        CacheableGameLists lists;
        lists.tournament = std::move(tournament);
        server.Once("game/tembit/refreshCache", Reply::Ok(lists));
        GameMethods::GetAllGameLists({});
        Settle();
    }
};

// The player starts at 250 for the day and 1000 for the week. A round of 300 beats the day's best
// by 50, which makes the week 1050; the round of 200 is below 300 and adds nothing. No reply is
// registered for the rounds, and the receiver hears nothing.
TEST_F(TournamentTest, OnlyANewDailyBestCountsLocallyAndItOutlastsAFailureAndARestart)
{
    Refresh(TournamentOf({{1, 280, 1020}, {kPlayerId, 250, 1000}, {2, 400, 400}}));
    Outcome<GameResponse> outcome;
    TournamentMethods::PlayTournamentRound({.Score = 300}, outcome.Receiver());
    TournamentMethods::PlayTournamentRound({.Score = 200}, outcome.Receiver());
    Settle();
    EXPECT_EQ(outcome.calls, 0);

    Restart();
    LogIn();
    EXPECT_EQ(TournamentHelper::GetMyWeeklyTournamentParticipant()->stats.score, 1050);
    // Placements count from zero. 1050 leads 1020 and 400 for the week, while 300 comes second to
    // 400 for the day.
    EXPECT_EQ(TournamentHelper::GetMeWeeklyPlacement(), 0);
    EXPECT_EQ(TournamentHelper::GetMeDailyPlacement(), 1);
}

TEST_F(TournamentTest, TheFirstRoundHoldsAStandInUntilTheAnswerBringsTheTournamentAndTheProgress)
{
    LogIn();
    std::vector<qint64> heard;
    TournamentMethods::RegisterListener({&owner, [&](const auto& held) { heard.push_back(held->tournamentId); }});
    GameResponse answer;
    answer.tournament = TournamentOf({{1, 500}, {kPlayerId, 300}});
    answer.userProgress = {.userExperience = 20, .userExperienceLevel = 1};
    server.Once("tournament/playTournament", Reply::Ok(answer));

    TournamentMethods::PlayTournamentRound({.Score = 300, .Experience = 20});
    EXPECT_EQ(TournamentHelper::GetMyDailyTournamentParticipant()->stats.dailyScore, 300);
    // The score counts locally at once, but experience waits for the answer: 0 before Settle, 20
    // after it.
    EXPECT_EQ(UserMethods::GetCurrentExperience(), 0);
    Settle();

    const auto sent = server.SentTo("tournament/playTournament").at(0).As<RequestPlayTournamentRound>();
    // With no tournament held yet, the request carries -1 and not the account's tournament id.
    EXPECT_EQ(sent.tournamentId, -1);
    EXPECT_EQ(sent.round.player1Score, 300);
    EXPECT_THAT(heard, ElementsAre(kTournamentId));
    EXPECT_EQ(TournamentHelper::GetNumberOfParticipants(), 2);
    EXPECT_EQ(UserMethods::GetCurrentExperience(), 20);
}

TEST_F(TournamentTest, AClaimCreditsThePlayersOwnPrizeAtOnceAndNoOneElses)
{
    const auto coins = std::make_shared<TessaroConnector::CommerceWallet>();
    coins->currency = Currency::kCoins;
    coins->amount = 50;
    CommerceMethods::OnWalletUpdated(coins);
    server.On("tournament/claimPrice", Reply::Ok());
    // Only user 1 is in this tournament, so the claim must leave the 50 coins alone although a
    // prize of 100 exists.
    Refresh(TournamentOf({{1, 0, 900, 100}}));
    TournamentMethods::ClaimTournamentPrice();
    EXPECT_EQ(CommerceMethods::GetCachedCommerceWalletCoins()->amount, 50);
    Settle();
    EXPECT_TRUE(TournamentHelper::IsTournamentPending());

    // The player is listed first but has the lower score, and both rows carry a prize. The total
    // of 125 is 50 plus the player's own 75; the other prize would give 150.
    const auto finished = TournamentOf({{kPlayerId, 0, 800, 75}, {1, 0, 900, 100}});
    finished->state = Tournament::kFinishedState;
    Refresh(finished);
    EXPECT_TRUE(TournamentHelper::IsTournamentFinished());
    // The state stays finished, so it is this stored mark for the tournament's id that turns the
    // next answer to false.
    TessaroConnector::FilePersistantManager::SetTournamentRewardClaimed(kTournamentId);
    EXPECT_FALSE(TournamentHelper::IsTournamentFinished());
    TournamentMethods::ClaimTournamentPrice();
    // Read without a Settle after the claim, so the credit can't have waited for the server's
    // reply.
    EXPECT_EQ(CommerceMethods::GetCachedCommerceWalletCoins()->amount, 125);
}

TEST_F(TournamentTest, TheDayStaysWithinTheWeekWhileTheCountdownPassesZero)
{
    // With no tournament held, a full week remains.
    EXPECT_EQ(TournamentHelper::GetRemainingTimeSpan(), 7 * 24h);
    const auto tournament = TournamentOf({});
    tournament->duration = std::chrono::milliseconds(7 * 24h).count();
    TournamentMethods::SetTournament(tournament);
    // A start 30 hours ahead is still day 1, with 198 hours left. At 53 hours two full days have
    // passed, so it is day 3. At 200 hours the count would reach day 9 but stops at 7, while the
    // remaining time goes on to -32 hours.
    for (const auto& [age, day] : {std::pair{-30h, 1}, {0h, 1}, {53h, 3}, {200h, 7}}) {
        // Changes the tournament already handed to SetTournament, so the test relies on the helper
        // reading this same object.
        tournament->startDate =
            CommonHelper::GetCurrentUnixTimeInMilliSeconds() - std::chrono::milliseconds(age).count();
        EXPECT_EQ(TournamentHelper::GetCurrentDay(), day);
        EXPECT_EQ(TournamentHelper::GetRemainingTimeSpan(), 7 * 24h - age);
    }
}

TEST_F(TournamentTest, TheClimbingWindowShowsTheLeaderANeighbourAndBothOfThePlayersScores)
{
    using enum TournamentHelper::ClimbingState;
    // Rows run from the highest daily score to the lowest. In the windows for this table, 420 is
    // left out: only the leader, the row directly above the player, the player's old score and the
    // new one appear.
    const std::vector<Entry> fourth{{1, 500}, {2, 420}, {3, 400}, {kPlayerId, 300}};
    const std::vector<Entry> leading{{kPlayerId, 500}, {1, 400}};
    const struct {
        std::vector<Entry> leaderboard;
        int newScore;
        std::vector<int> window;
        TournamentHelper::ClimbingState state;
    } cases[] = {
        {{}, 10, {10}, Alone},
        {fourth, 300, {500, 400, 300, 300}, Unchanged},
        {fourth, 450, {500, 400, 300, 450}, PassedMyself},
        {fourth, 600, {500, 400, 300, 600}, PassedLeader},
        {{{1, 500}, {kPlayerId, 300}}, 500, {500, 300, 500}, PassedMyself},
        {leading, 550, {500, 550, 400}, PassedMyselfLeader},
        {leading, 350, {500, 400, 350}, Unchanged},
        {{{1, 500}}, 600, {500, 600}, PassedLeader},
    };
    for (const auto& expected : cases) {
        // No case expects this value, so a call that never sets the state fails every case.
        auto state = PassedOpponent;
        std::vector<int> window;
        const auto leaderboard = TournamentOf(expected.leaderboard)->participants.Items();
        for (const auto& entry : TournamentHelper::GetPlacementWindow(state, expected.newScore, leaderboard))
            window.push_back(entry->stats.dailyScore);
        EXPECT_EQ(window, expected.window);
        EXPECT_EQ(state, expected.state) << testing::PrintToString(window);
    }
}

} // namespace
} // namespace Testing
