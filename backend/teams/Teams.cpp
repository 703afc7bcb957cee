/*
 * Stores each team as a JSON document in the teams table, beside the columns that the queries
 * search by, and its membership as rows of team_members. The finders turn documents back into Team
 * objects, which are copies: a change to one lasts only once it is passed to Save, which writes
 * both tables.
 */
#include "backend/teams/Teams.h"

#include "backend/core/ApiError.h"
#include "backend/core/Documents.h"
#include "backend/core/Stored.h"
#include "backend/core/World.h"

namespace Backend {

VORLEX_STORED_RECORD_WITH_DEFAULT(Team, id, name, description, icon, language, open, captain, members, division, league)

template <>
inline constexpr Shelf kShelf<Team>{.table = "teams"};

std::optional<Team> Teams::Find(World& world, TeamId id)
{
    return LoadOne<Team>(world, "SELECT doc FROM teams WHERE id = ?", {id});
}

Team Teams::Get(World& world, TeamId id)
{
    auto team = Find(world, id);
    if (!team)
        throw ApiError(ApiError::kEntityNotFound, "no such team");
    // Moved out of the optional, since returning the dereferenced value would copy the team.
    return std::move(*team);
}

Team Teams::GetOwn(World& world, TeamId id, UserId player)
{
    Team team = Get(world, id);
    // Checked after Get, so a team that does not exist is reported as such and not as other
    // players'.
    if (!team.Has(player))
        throw ApiError(ApiError::kWrongUser, "the team is other players'");
    return team;
}

std::optional<Team> Teams::FindByName(World& world, std::string_view name)
{
    return LoadOne<Team>(world, "SELECT doc FROM teams WHERE name = ?", {name});
}

std::optional<Team> Teams::FindNamesake(World& world, std::string_view name, TeamId except)
{
    // SQLite has no lookalike function of its own, so the connection must have it registered
    // before this runs.
    return LoadOne<Team>(world, "SELECT doc FROM teams WHERE lookalike(name, ?1) AND id != ?2 LIMIT 1", {name, except});
}

std::optional<Team> Teams::FindOf(World& world, UserId player)
{
    return LoadOne<Team>(world, "SELECT doc FROM teams JOIN team_members ON team_id = id WHERE user_id = ?", {player});
}

Team Teams::GetOf(World& world, UserId player)
{
    auto team = FindOf(world, player);
    Require(team.has_value(), "the player is in no team");
    return std::move(*team);
}

std::vector<Team> Teams::OpenInLanguage(World& world, int language)
{
    return LoadAll<Team>(world, "SELECT doc FROM teams WHERE open AND language = ? ORDER BY id", {language});
}

std::vector<Team> Teams::OpenNamedLike(World& world, std::string_view text, int limit)
{
    // With instr instead of LIKE, a % or _ in the text matches only itself.
    return LoadAll<Team>(world,
                         "SELECT doc FROM teams WHERE open AND instr(lower(name), lower(?)) "
                         "ORDER BY length(name), name LIMIT ?",
                         {text, limit});
}

std::vector<Team> Teams::Samples(World& world)
{
    return LoadAll<Team>(world, "SELECT doc FROM teams WHERE id < ?", {kFirstFoundedId});
}

bool Teams::HasPeople(World& world, const Team& team)
{
    // An empty team has no people.
    return std::ranges::any_of(team.members, [&](UserId member) { return !world.samples.Find(member); });
}

TeamId Teams::NextFoundedId(World& world)
{
    // SQLite keeps the highest id used here even after its row is deleted, so ids do not come
    // back. With no entry yet, 0 + 1 is raised to 1001; after 1005 comes 1006.
    return std::max(world.db.Number("SELECT seq FROM sqlite_sequence WHERE name = 'teams'").value_or(0) + 1,
                    kFirstFoundedId);
}

void Teams::Save(World& world, const Team& team)
{
    world.db.Run("INSERT INTO teams VALUES (?1, ?2, ?3, ?4, ?5) "
                 "ON CONFLICT (id) DO UPDATE SET name = ?2, language = ?3, open = ?4, doc = ?5",
                 {team.id, team.name, team.language, team.open, Json(team).dump()});
    // The rows are written anew from the member list, so that those who left lose theirs.
    world.db.Run("DELETE FROM team_members WHERE team_id = ?", {team.id});
    for (const UserId member : team.members)
        world.db.Run("INSERT INTO team_members VALUES (?, ?)", {member, team.id});
}

void Teams::Remove(World& world, TeamId id)
{
    world.db.Run("DELETE FROM teams WHERE id = ?", {id});
}

} // namespace Backend
