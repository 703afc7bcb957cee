#include "tests/backend/BackendTest.h"

#include <climits>

namespace Backend {
namespace {

/// Each case's input, kept in tests/regressions/numbers/, is merged into a record of the store as damage would leave
/// it, and the requests that read the record go on with a number that its field may hold.
class StoredNumbers : public BackendTest {
public:
    /// Damages the record with the case's input.
    void Damage(const char* table, std::int64_t id, const std::string& file, const char* key = "id")
    {
        const std::string input = RegressionInput("numbers", file);
        ASSERT_FALSE(input.empty()) << file;
        DamageRecord(table, id, input, key);
    }

    /// Ann's level after a round that she and Bob have played, with her record damaged by the input.
    Json LevelAfterARound(const std::string& file)
    {
        const GameId game = StartGame();
        Damage("users", ann.userId, file);
        Play(bob, Requests::Round(game, 0, 1));
        return Play(ann, Requests::Round(game, 0, 1))["userProgress"]["userExperienceLevel"];
    }

    /// Ann bets 50 chips on a team game, whose record the input damages, or that of her team's league, and wins it.
    Json WinATeamGame(const std::string& file, const char* table = "team_games")
    {
        const Json team = ann.Call("team/createTeam", {{"team", {{"name", "Owls"}, {"icon", 1010}, {"privacy", 1}}}});
        const Json game = ann.Call("team/requestTeamGame", Json::object()).at("games").at(0);
        ann.Call("team/acceptTeamGame", {{"game", game}, {"betAmount", 50}});
        Damage(table, table == std::string("leagues") ? team.at("team").at("leagueId") : game.at("id"), file);
        Json answer;
        for (const Json& round : game.at("rounds")) {
            const int score = round.at("player2Score").get<int>() + 1;
            answer = ann.Call("team/playTeamRound", Requests::Round(game.at("id"), round.at("round"), score));
        }
        return answer;
    }

    /// A game of Ann's and Bob's as she reads it, with its record damaged by the input.
    Json DamagedGame(const std::string& file)
    {
        const GameId game = StartGame();
        Damage("games", game, file);
        return Read(ann, game);
    }

    /// Ann's statistics, with her record of the language of a round that she and Bob have played damaged by the input.
    Json StatisticsAfterARound(const std::string& file)
    {
        const GameId game = StartGame();
        Play(ann, Requests::Round(game, 0, 1));
        Damage("statistics", ann.userId, file, "user_id");
        return StatisticsOfAnn();
    }

    /// The same after a whole game, which Ann wins by 10 to 1 a round.
    Json StatisticsAfterAGame(const std::string& file)
    {
        const GameId game = StartGame();
        Play(ann, Requests::Round(game, 0, 10));
        Damage("statistics", ann.userId, file, "user_id");
        Play(bob, Requests::Round(game, 0, 1));
        for (const int round : {1, 2}) {
            Play(ann, Requests::Round(game, round, 10));
            Play(bob, Requests::Round(game, round, 1));
        }
        return StatisticsOfAnn();
    }

    /// A game of Ann's and Bob's, whose record the input damages, after three rounds in which each scores 7.
    Json GameAfterThreeRounds(const std::string& file)
    {
        const GameId game = StartGame();
        Damage("games", game, file);
        for (const int round : {0, 1, 2}) {
            Play(ann, Requests::Round(game, round, 7));
            Play(bob, Requests::Round(game, round, 7));
        }
        return Read(ann, game);
    }

    Json StatisticsOfAnn()
    {
        return bob.Call("game/tembit/readAllPlayerStats", Requests::AboutUser(ann.userId))["statistics"].at(0);
    }

    /// The first team of the league of Ann's new team, whose record the input damages.
    Json FirstOfALeague(const std::string& file)
    {
        const LeagueId league =
            ann.Call("team/createTeam", {{"team", {{"name", "Owls"}, {"icon", 1010}, {"privacy", 1}}}})
                .at("team")
                .at("leagueId");
        Damage("leagues", league, file);
        return ann.Call("team/readLeague", {{"leagueId", league}}).at("league").at("teams").at(0);
    }

    std::int64_t Chips() { return backend.Balance(ann.userId, Currency::Chips); }
};

/// A wallet at its limit once wrapped below nothing when it was credited, which refused the credit.
TEST_F(StoredNumbers, AWalletAtItsLimitStaysThere)
{
    backend.Transact([&](World& world) {
        world.db.Run("REPLACE INTO wallets VALUES (?, ?, ?, 0)",
                     {ann.userId, static_cast<int>(Currency::Coins), std::numeric_limits<std::int64_t>::max()});
    });
    backend.Credit(ann.userId, {Currency::Coins, 10});
    EXPECT_EQ(backend.Balance(ann.userId, Currency::Coins), std::numeric_limits<std::int64_t>::max());
}

struct Case {
    const char* file;
    void (*check)(StoredNumbers& test, const std::string& file);

    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.file; }
};

class StoredNumbersTable : public StoredNumbers, public testing::WithParamInterface<Case> { };

TEST_P(StoredNumbersTable, AreHeldWithinWhatTheirFieldMayHold)
{
    GetParam().check(*this, GetParam().file);
}

/// A level below the first once crashed the round's reward, and a huge one was read as the lowest int. Odds beyond any
/// count of chips paid nothing and took points from the league; the stored odds are held within those on offer. A
/// number beyond its type in any other record was read as the lowest of the type. A score near the limit of its type
/// wrapped when a round was added, and the higher scorer lost; counts, the ranking and league points wrapped alike.
/// A language that names none was sent on as it stood.
INSTANTIATE_TEST_SUITE_P(
    , StoredNumbersTable,
    testing::Values(
        Case{"stored-user-level-below-one.json",
             [](StoredNumbers& test, const std::string& file) { EXPECT_EQ(test.LevelAfterARound(file), 1); }},
        Case{"stored-user-level-huge.json",
             [](StoredNumbers& test, const std::string& file) {
                 EXPECT_EQ(test.LevelAfterARound(file), 40) << "the last level of the table";
             }},
        Case{"stored-team-game-odds-huge.json",
             [](StoredNumbers& test, const std::string& file) {
                 const Json stats = test.WinATeamGame(file).at("team").at("stats");
                 EXPECT_EQ(test.Chips(), 100 - 50 + 75) << "half of the bet times 3";
                 EXPECT_EQ(stats.at("score"), 75);
             }},
        Case{"stored-team-game-odds-lowest.json",
             [](StoredNumbers& test, const std::string& file) {
                 const Json stats = test.WinATeamGame(file).at("team").at("stats");
                 EXPECT_EQ(test.Chips(), 100) << "the bet back, as a win at odds of 1.4 pays";
                 EXPECT_EQ(stats.at("score"), 20);
             }},
        Case{"stored-game-score-and-round-huge.json",
             [](StoredNumbers& test, const std::string& file) {
                 const Json view = test.DamagedGame(file);
                 EXPECT_EQ(view.at("player1Score"), INT_MAX);
                 EXPECT_EQ(view.at("round"), 2) << "the last round";
             }},
        Case{"stored-statistic-best-round-huge.json",
             [](StoredNumbers& test, const std::string& file) {
                 EXPECT_EQ(test.StatisticsAfterARound(file).at("bestScoreInRound"), INT_MAX);
             }},
        Case{"stored-league-points-lowest.json",
             [](StoredNumbers& test, const std::string& file) {
                 EXPECT_EQ(test.FirstOfALeague(file).at("stats").at("score"), 0);
             }},
        Case{"stored-game-score-near-highest.json",
             [](StoredNumbers& test, const std::string& file) {
                 const Json view = test.GameAfterThreeRounds(file);
                 EXPECT_EQ(view.at("state"), 2);
                 EXPECT_EQ(view.at("player1Score"), INT_MAX);
                 EXPECT_EQ(view.at("player2Score"), 21);
                 EXPECT_EQ(test.StatisticsOfAnn().at("won"), 1);
             }},
        Case{"stored-game-language-lowest.json",
             [](StoredNumbers& test, const std::string& file) {
                 const Json view = test.DamagedGame(file);
                 EXPECT_EQ(view.at("language"), 0) << "English";
                 EXPECT_EQ(view.at("rounds").at(0).at("languageId"), 0);
             }},
        Case{"stored-game-language-beyond-int.json",
             [](StoredNumbers& test, const std::string& file) {
                 const Json view = test.DamagedGame(file);
                 EXPECT_EQ(view.at("language"), 0) << "English";
                 EXPECT_EQ(view.at("rounds").at(0).at("languageId"), 0);
             }},
        Case{"stored-statistic-counts-highest.json",
             [](StoredNumbers& test, const std::string& file) {
                 const Json statistic = test.StatisticsAfterAGame(file);
                 for (const char* count : {"matchesPlayed", "won", "winningStreak", "currentWinningStreak", "ranking"})
                     EXPECT_EQ(statistic.at(count), INT_MAX) << count;
                 EXPECT_EQ(statistic.at("swipeDistance"), LLONG_MAX);
             }},
        Case{"stored-league-points-highest.json",
             [](StoredNumbers& test, const std::string& file) {
                 const Json team = test.WinATeamGame(file, "leagues").at("team");
                 EXPECT_EQ(team.at("stats").at("score"), INT_MAX);
             }}),
    [](const testing::TestParamInfo<Case>& info) { return CaseNameOf(info.param.file); });

} // namespace
} // namespace Backend
