#include "tests/backend/BackendTest.h"

#include "backend/core/ApiError.h"

namespace Backend {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// Each case's input, kept in tests/regressions/records/, leaves a member of a record of the store of a type that it
/// cannot have, or the whole record so: an input in `.sql` is the expression that takes the place of its text, in terms
/// of that text. The record is set aside once, as the damage left it, and no other record's players notice.
class DamagedRecords : public BackendTest {
protected:
    /// Damages the row of the table whose `key` is `id` with the case's input, which in `.sql` sets `column`.
    void Damage(const char* table, std::int64_t id, const std::string& file, const std::string& key = "id",
                const std::string& column = "doc")
    {
        const std::string input = RegressionInput("records", file);
        ASSERT_FALSE(input.empty()) << file;
        const std::string where = " WHERE " + key + " = ?";
        if (!file.ends_with(".sql"))
            DamageRecord(table, id, input, key.c_str());
        backend.Transact([&](World& world) {
            if (file.ends_with(".sql"))
                world.db.Run(("UPDATE " + std::string(table) + " SET " + column + " = " + input + where).c_str(), {id});
            const auto left =
                world.db.Run(("SELECT ifnull(" + column + ", ''), rowid FROM " + table + where).c_str(), {id}).at(0);
            m_left[{column == "doc" ? table : table + ('.' + column), left.Number(1)}] = left.Text(0);
        });
    }

    /// The place and row of each record that has been set aside, whose text was kept as the damage left it.
    std::vector<std::pair<std::string, std::int64_t>> SetAside()
    {
        std::vector<std::pair<std::string, std::int64_t>> records;
        backend.Transact([&](World& world) {
            for (const auto& row : world.db.Run("SELECT table_name, row_id, doc, reason FROM damaged_records")) {
                records.emplace_back(row.Text(0), row.Number(1));
                EXPECT_EQ(row.Text(2), m_left[records.back()]);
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

private:
    std::map<std::pair<std::string, std::int64_t>, std::string> m_left;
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

/// A friend who is not there once failed the player's whole list of friends.
TEST_F(DamagedRecords, AFriendWhoIsNotThereIsLeftOutOfTheList)
{
    ASSERT_TRUE(Answered(ann.Call("user/addFriend", {{"user", {{"userId", bob.userId}}}})));
    Damage("users", ann.userId, "user-friend-unknown.json");

    const Json friends = ann.Call("user/friends");
    ASSERT_TRUE(Answered(friends)) << friends;
    ASSERT_EQ(friends.at("users").size(), 1U);
    EXPECT_EQ(friends.at("users").at(0).at("userId"), bob.userId);
}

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

/// A sample team is enrolled afresh at the start.
TEST_F(DamagedRecords, ASampleTeamIsEnrolledAfreshAtTheStart)
{
    const Json teams = ann.Call("team/listAvailableTeams", {{"gameLanguage", 0}}).at("teams");
    const TeamId sample = teams.at(0).at("teamId");
    Damage("teams", sample, "team-members-text.json");
    backend.Stop();
    backend.Start();

    const Json team = ann.Call("team/readTeam", {{"teamId", sample}}).at("team");
    EXPECT_EQ(team.at("members").size(), teams.at(0).at("members").size()) << team;
    EXPECT_THAT(SetAside(), ElementsAre(Pair("teams", sample)));
}

/// An appointment's column and the input that damages it.
using AppointmentDamage = std::pair<const char*, const char*>;

class DamagedAppointment : public DamagedRecords, public testing::WithParamInterface<AppointmentDamage> { };

/// An appointment whose subject or task is of another type once failed every request from the time it was due, and
/// the start of the server, and could not be struck out.
TEST_P(DamagedAppointment, IsDroppedAndHarmsNoOne)
{
    const GameId game = ann.Call("game/tembit/createGame", Requests::NewGame(backend.IdOf("Ingrid (bot)"))).at("id");
    std::int64_t appointment = 0;
    backend.Transact([&](World& world) { appointment = world.db.Number("SELECT max(rowid) FROM agenda").value(); });
    Damage("agenda", appointment, GetParam().second, "rowid", GetParam().first);
    backend.Stop();
    backend.Advance(std::chrono::days(1));
    backend.Start();

    EXPECT_TRUE(Answered(Read(ann, game)));
    EXPECT_TRUE(Answered(bob.Call("game/tembit/refreshCache")));
    backend.Transact([&](World& world) {
        EXPECT_FALSE(world.db.Number("SELECT 1 FROM agenda WHERE rowid = ?", {appointment})) << "struck out";
    });
}

INSTANTIATE_TEST_SUITE_P(, DamagedAppointment,
                         testing::Values(AppointmentDamage{"subject", "appointment-subject-text.sql"},
                                         AppointmentDamage{"task", "appointment-task-null.sql"}),
                         [](const testing::TestParamInfo<AppointmentDamage>& info) {
                             return CaseNameOf(info.param.second);
                         });

/// A captain's ranking of another type once failed every list of teams that held the captain's team, for everyone:
/// a number of the store is read as SQLite reads a text as a number.
TEST_F(DamagedRecords, ARankingOfAnotherTypeHarmsNoList)
{
    const Json language{{"gameLanguage", 0}};
    const Json teams = bob.Call("team/listAvailableTeams", language).at("teams");
    ASSERT_FALSE(teams.empty());
    Damage("statistics", teams.at(0).at("captainId"), "statistics-ranking-text.sql", "user_id", "ranking");

    const Json listed = bob.Call("team/listAvailableTeams", language);
    ASSERT_TRUE(Answered(listed)) << listed;
    EXPECT_EQ(listed.at("teams").size(), teams.size());
}

/// A league of more teams than it has prizes for once never ended, for any of its teams.
TEST_F(DamagedRecords, ALeagueOfTooManyTeamsEnds)
{
    const Json created = CreateTeam(ann, "Owls").at("team");
    Damage("leagues", created.at("leagueId"), "league-table-one-too-many.json");
    backend.Advance(std::chrono::days(7));

    const Json own = ann.Call("team/readTeam", {{"teamId", created.at("teamId")}});
    EXPECT_NE(own.at("team").at("leagueId"), created.at("leagueId")) << "a new league has begun";
    EXPECT_EQ(own.at("archivedLeague").at("teams").size(), 11U) << own;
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

class DamagedTeam : public DamagedRecords, public testing::WithParamInterface<const char*> { };

/// Ann's team, once damaged, held on to her and Bob though no one could read it: neither could found or join another
/// team, which takes a player out of the one before.
TEST_P(DamagedTeam, LetsGoOfItsMembers)
{
    const TeamId owls = CreateTeam(ann, "Owls").at("team").at("teamId");
    ASSERT_TRUE(Answered(bob.Call("team/joinTeam", {{"teamId", owls}})));
    Damage("teams", owls, GetParam());

    EXPECT_EQ(ann.Call("team/readTeam", {{"teamId", owls}}).at("team").at("members"), Json::array()) << "as if gone";
    const Json larks = CreateTeam(ann, "Larks");
    ASSERT_TRUE(Answered(larks)) << larks;
    EXPECT_TRUE(Answered(bob.Call("team/joinTeam", {{"teamId", larks.at("team").at("teamId")}})));
    stranger.Register("Cyd");
    EXPECT_TRUE(Answered(CreateTeam(stranger, "Wrens")));
    EXPECT_THAT(SetAside(), ElementsAre(Pair("teams", owls)));
}

INSTANTIATE_TEST_SUITE_P(, DamagedTeam, testing::Values("team-members-text.json", "team-empty.sql"),
                         [](const testing::TestParamInfo<const char*>& info) { return CaseNameOf(info.param); });

class DamagedFinalTable : public DamagedRecords, public testing::WithParamInterface<const char*> { };

/// The table that a finished league keeps, cut short or gone, once failed everyone who read the league, and each of
/// its members with a prize to claim on reading their own team.
TEST_P(DamagedFinalTable, GivesWayToTheTableAsItStands)
{
    const Json created = CreateTeam(ann, "Owls").at("team");
    const Json league{{"leagueId", created.at("leagueId")}};
    backend.Advance(std::chrono::days(7));
    ASSERT_EQ(bob.Call("team/readLeague", league).at("league").at("teams").size(), 10U) << "the league has ended";
    Damage("leagues", created.at("leagueId"), GetParam(), "id", "final_view");

    EXPECT_EQ(bob.Call("team/readLeague", league).at("league").at("teams").size(), 10U);
    const Json own = ann.Call("team/readTeam", {{"teamId", created.at("teamId")}});
    EXPECT_EQ(own.at("archivedLeague").at("teams").size(), 10U) << own;
    EXPECT_THAT(SetAside(), ElementsAre(Pair("leagues.final_view", created.at("leagueId"))));
}

INSTANTIATE_TEST_SUITE_P(, DamagedFinalTable,
                         testing::Values("league-final-table-cut-short.sql", "league-final-table-null.sql"),
                         [](const testing::TestParamInfo<const char*>& info) { return CaseNameOf(info.param); });

class DamagedTournament : public DamagedRecords, public testing::WithParamInterface<const char*> {
protected:
    static Json PlayTournamentRound(WireClient& player)
    {
        Json round = Requests::Round(0, 0, 20);
        round["tournamentId"] = -1;
        return player.Call("tournament/playTournament", round);
    }
};

/// A tournament that cannot be read once failed the whole list of games of each of its players, and so did one that
/// names a player who is not there.
TEST_P(DamagedTournament, FailsNoListOfGames)
{
    const Json tournament = PlayTournamentRound(ann).at("tournament");
    ASSERT_EQ(PlayTournamentRound(bob).at("tournament").at("tournamentId"), tournament.at("tournamentId"));
    Damage("tournaments", tournament.at("tournamentId"), GetParam());

    for (WireClient* player : {&ann, &bob}) {
        const Json lists = player->Call("game/tembit/refreshCache", {{"includeTournaments", true}});
        EXPECT_TRUE(Answered(lists)) << lists;
    }
    EXPECT_TRUE(Answered(PlayTournamentRound(ann)));
}

INSTANTIATE_TEST_SUITE_P(, DamagedTournament,
                         testing::Values("tournament-participants-text.json", "tournament-participant-unknown.json"),
                         [](const testing::TestParamInfo<const char*>& info) { return CaseNameOf(info.param); });

/// A damaged game, or damaged boards of one: the table and the column that find it, and the input.
struct GameDamage {
    const char* table;
    const char* key;
    const char* file;

    friend void PrintTo(const GameDamage& damage, std::ostream* out) { *out << damage.table << ' ' << damage.file; }
};

class DamagedGame : public DamagedRecords, public testing::WithParamInterface<GameDamage> { };

/// A game's round of another type, or a score too few, once failed both players' lists of games; so did a game with
/// no text at all, and one whose boards are no longer whole spoilt the lists that held it for good.
TEST_P(DamagedGame, IsLeftOutOfTheListsAndNamedNotFound)
{
    const GameId damaged = StartGame();
    Play(ann, Requests::Round(damaged, 0, 9));
    const GameId whole = StartGame();
    Damage(GetParam().table, damaged, GetParam().file, GetParam().key);

    for (WireClient* player : {&ann, &bob}) {
        EXPECT_THAT(IdsOf(Games(*player, kRunning)), ElementsAre(whole));
        EXPECT_TRUE(Answered(Read(*player, whole)));
        EXPECT_EQ(Read(*player, damaged).at("message"), ApiError::kEntityNotFound);
    }
    EXPECT_EQ(Play(bob, Requests::Round(damaged, 0, 5)).at("message"), ApiError::kEntityNotFound);
    EXPECT_TRUE(Answered(Play(bob, Requests::Round(whole, 0, 5))));
    EXPECT_THAT(SetAside(), ElementsAre(Pair(GetParam().table, damaged))) << "once, however often it was read";
}

INSTANTIATE_TEST_SUITE_P(, DamagedGame,
                         testing::Values(GameDamage{"games", "id", "game-round-text.json"},
                                         GameDamage{"games", "id", "game-scores-one-short.json"},
                                         GameDamage{"games", "id", "game-null.sql"},
                                         GameDamage{"games", "id", "game-empty.sql"},
                                         GameDamage{"boards", "game_id", "boards-cut-short.sql"},
                                         GameDamage{"boards", "game_id", "boards-words-text.json"}),
                         [](const testing::TestParamInfo<GameDamage>& info) { return CaseNameOf(info.param.file); });

} // namespace
} // namespace Backend
