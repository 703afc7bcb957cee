#include "tests/backend/BackendTest.h"

#include "backend/core/ApiError.h"

namespace Backend {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// Each case's input, kept in tests/regressions/records/, leaves a member of a record of the store of a type that it
/// cannot have. The record is set aside once, and no other record's players notice.
class DamagedRecords : public BackendTest {
protected:
    void Damage(const char* table, std::int64_t id, const std::string& file)
    {
        const std::string input = RegressionInput("records", file);
        ASSERT_FALSE(input.empty()) << file;
        DamageRecord(table, id, input);
    }

    /// The table and row of each record that has been set aside, and whether its text was kept as it was.
    std::vector<std::pair<std::string, std::int64_t>> SetAside()
    {
        std::vector<std::pair<std::string, std::int64_t>> records;
        backend.Transact([&](World& world) {
            for (const auto& row : world.db.Run("SELECT table_name, row_id, doc, reason FROM damaged_records")) {
                records.emplace_back(row.Text(0), row.Number(1));
                EXPECT_NE(Json::parse(row.Text(2)), nullptr);
                EXPECT_FALSE(row.Text(3).empty());
            }
        });
        return records;
    }

    static bool Answered(const Json& answer) { return answer.value("status", "") == "OK"; }

    static std::vector<GameId> IdsOf(const Json& games)
    {
        std::vector<GameId> ids;
        for (const Json& game : games)
            ids.push_back(game.at("id"));
        return ids;
    }

    Json CreateTeam(WireClient& player, const std::string& name)
    {
        return player.Call("team/createTeam", {{"team", {{"name", name}, {"icon", 1010}, {"privacy", 1}}}});
    }
};

class DamagedPerson : public DamagedRecords, public testing::WithParamInterface<const char*> { };

/// Ann's level of another type once failed her login, and every request of her opponent that read her: their game,
/// its rounds and his list of games; the league of her team, and the team of each new player, which joins it. Her id
/// and name are those that her row repeats beside the record.
TEST_P(DamagedPerson, IsRepairedAndHarmsNoOneElse)
{
    const GameId game = StartGame();
    const LeagueId league = CreateTeam(ann, "Owls").at("team").at("leagueId");
    Play(ann, Requests::Round(game, 0, 9));
    Damage("users", ann.userId, GetParam());

    EXPECT_TRUE(Answered(Read(bob, game)));
    EXPECT_TRUE(Answered(Play(bob, Requests::Round(game, 0, 5))));
    EXPECT_THAT(IdsOf(Games(bob, kRunning)), ElementsAre(game));
    EXPECT_TRUE(Answered(bob.Call("team/readLeague", {{"leagueId", league}})));
    stranger.Register("Cyd");
    EXPECT_EQ(CreateTeam(stranger, "Larks").at("team").at("leagueId"), league);

    const Json login = ann.LogIn("Ann");
    ASSERT_TRUE(Answered(login)) << login;
    const Json own = Read(ann, game);
    EXPECT_EQ(own.at("player1User").at("userProgress").at("userExperienceLevel"), 1) << "the default";
    EXPECT_EQ(own.at("player1Score"), 9) << "the game is whole";
    EXPECT_EQ(own.at("player1User").at("userId"), ann.userId) << "as the row has it";
    EXPECT_EQ(own.at("player1User").at("username"), "Ann");
    EXPECT_THAT(SetAside(), ElementsAre(Pair("users", ann.userId)));
}

INSTANTIATE_TEST_SUITE_P(, DamagedPerson,
                         testing::Values("user-level-text.json", "user-level-null.json", "user-level-object.json",
                                         "user-id-and-name-of-other-types.json"),
                         [](const testing::TestParamInfo<const char*>& info) { return CaseNameOf(info.param); });

/// A sample player's level of another type once ended the server at every start.
TEST_F(DamagedRecords, ASamplePlayerIsRepairedAtTheStart)
{
    const UserId ingrid = backend.IdOf("Ingrid (bot)");
    Damage("users", ingrid, "sample-player-level-text.json");
    backend.Stop();
    backend.Start();

    const GameId game = ann.Call("game/tembit/createGame", Requests::NewGame(ingrid)).at("id");
    EXPECT_EQ(Read(ann, game).at("player2User").at("userProgress").at("userExperienceLevel"), 1);
    EXPECT_THAT(SetAside(), ElementsAre(Pair("users", ingrid)));
}

/// A team's members of another type once failed its whole league: its table, the sample teams' games in it and its
/// end, which pays out the prizes.
TEST_F(DamagedRecords, ATeamIsLeftOutOfItsLeague)
{
    const Json created = CreateTeam(ann, "Owls").at("team");
    const Json league{{"leagueId", created.at("leagueId")}};
    const Json teams = bob.Call("team/readLeague", league).at("league").at("teams");
    ASSERT_EQ(teams.size(), 10U);
    const TeamId guest = teams.at(teams.at(0).at("teamId") == created.at("teamId") ? 1 : 0).at("teamId");
    Damage("teams", guest, "team-members-text.json");

    EXPECT_EQ(bob.Call("team/readLeague", league).at("league").at("teams").size(), 9U);
    backend.Advance(std::chrono::days(7));
    const Json own = ann.Call("team/readTeam", {{"teamId", created.at("teamId")}});
    EXPECT_EQ(own.at("archivedLeague").at("teams").size(), 9U) << "the league has ended";
    EXPECT_THAT(SetAside(), ElementsAre(Pair("teams", guest)));
}

class DamagedGame : public DamagedRecords, public testing::WithParamInterface<const char*> { };

/// A game's round of another type, or a score too few, once failed both players' lists of games.
TEST_P(DamagedGame, IsLeftOutOfTheListsAndNamedNotFound)
{
    const GameId damaged = StartGame();
    Play(ann, Requests::Round(damaged, 0, 9));
    const GameId whole = StartGame();
    Damage("games", damaged, GetParam());

    for (WireClient* player : {&ann, &bob}) {
        EXPECT_THAT(IdsOf(Games(*player, kRunning)), ElementsAre(whole));
        EXPECT_TRUE(Answered(Read(*player, whole)));
        EXPECT_EQ(Read(*player, damaged).at("message"), ApiError::kEntityNotFound);
    }
    EXPECT_TRUE(Answered(Play(bob, Requests::Round(whole, 0, 5))));
    EXPECT_THAT(SetAside(), ElementsAre(Pair("games", damaged))) << "once, however often it was read";
}

INSTANTIATE_TEST_SUITE_P(, DamagedGame, testing::Values("game-round-text.json", "game-scores-one-short.json"),
                         [](const testing::TestParamInfo<const char*>& info) { return CaseNameOf(info.param); });

} // namespace
} // namespace Backend
