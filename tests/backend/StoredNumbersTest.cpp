#include "backend/core/World.h"
#include "tests/backend/BackendTest.h"

namespace Backend {
namespace {

/// Each case's input, kept in tests/regressions/numbers/, is merged into a record of the store as damage would leave
/// it, and the requests that read the record go on with a number that its field may hold.
class StoredNumbers : public BackendTest {
public:
    static std::string Input(const std::string& file)
    {
        return Contents(std::filesystem::path(VORLEX_SOURCE_DIR) / "tests/regressions/numbers" / file);
    }

    void Damage(const char* table, std::int64_t id, const std::string& file)
    {
        const std::string patch = Input(file);
        ASSERT_FALSE(patch.empty()) << file;
        const std::string sql = std::string("UPDATE ") + table + " SET doc = json_patch(doc, ?2) WHERE id = ?1";
        backend.Transact([&](World& world) { world.db.Run(sql.c_str(), {id, patch}); });
    }

    /// Ann's level after a round that she and Bob have played, with her record damaged by the input.
    Json LevelAfterARound(const std::string& file)
    {
        const GameId game = StartGame();
        Damage("users", ann.userId, file);
        Play(bob, Requests::Round(game, 0, 1));
        return Play(ann, Requests::Round(game, 0, 1))["userProgress"]["userExperienceLevel"];
    }

    /// Ann bets 50 chips on a team game, whose record the input damages, and wins it.
    Json WinATeamGame(const std::string& file)
    {
        ann.Call("team/createTeam", {{"team", {{"name", "Owls"}, {"icon", 1010}, {"privacy", 1}}}});
        const Json game = ann.Call("team/requestTeamGame", Json::object()).at("games").at(0);
        ann.Call("team/acceptTeamGame", {{"game", game}, {"betAmount", 50}});
        Damage("team_games", game.at("id"), file);
        Json answer;
        for (const Json& round : game.at("rounds")) {
            const int score = round.at("player2Score").get<int>() + 1;
            answer = ann.Call("team/playTeamRound", Requests::Round(game.at("id"), round.at("round"), score));
        }
        return answer;
    }

    std::int64_t Chips() { return backend.Balance(ann.userId, Currency::Chips); }
};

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
/// count of chips paid nothing and took points from the league; the stored odds are held within those on offer.
INSTANTIATE_TEST_SUITE_P(, StoredNumbersTable,
                         testing::Values(Case{"stored-user-level-below-one.json",
                                              [](StoredNumbers& test, const std::string& file) {
                                                  EXPECT_EQ(test.LevelAfterARound(file), 1);
                                              }},
                                         Case{"stored-user-level-huge.json",
                                              [](StoredNumbers& test, const std::string& file) {
                                                  EXPECT_EQ(test.LevelAfterARound(file), 40)
                                                      << "the last level of the table";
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
                                                  EXPECT_EQ(test.Chips(), 100)
                                                      << "the bet back, as a win at odds of 1.4 pays";
                                                  EXPECT_EQ(stats.at("score"), 20);
                                              }}),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.file;
                             name.resize(name.rfind('.'));
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

} // namespace
} // namespace Backend
