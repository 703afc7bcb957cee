/*
 * Keeps each league as a JSON document in a table row, with the division and the finished flag in
 * columns beside it so that RunningIn can filter in SQL. Save rewrites the flag and the document
 * together from one object, which keeps the two in step. The final view has a column of its own,
 * which Save leaves alone.
 */
#include "backend/leagues/Leagues.h"

#include "backend/core/ApiError.h"
#include "backend/core/Documents.h"
#include "backend/core/World.h"
#include "backend/leagues/LeagueJson.h"

namespace Backend {

template <>
inline constexpr Shelf kShelf<League>{.table = "leagues"};

} // namespace Backend

namespace Backend::Leagues {

std::optional<League> Find(World& world, LeagueId id)
{
    return LoadOne<League>(world, "SELECT doc FROM leagues WHERE id = ?", {id});
}

League Get(World& world, LeagueId id)
{
    auto league = Find(world, id);
    if (!league)
        throw ApiError(ApiError::kEntityNotFound, "no such league");
    return std::move(*league);
}

std::vector<League> RunningIn(World& world, int division)
{
    return LoadAll<League>(world, "SELECT doc FROM leagues WHERE division = ? AND NOT finished ORDER BY id DESC",
                           {division});
}

League Create(World& world, int division)
{
    League league{.division = division, .startDate = ToMillis(world.now)};
    // The row goes in first because the database hands out the id, and the document has to carry
    // it.
    league.id = world.db.Number("INSERT INTO leagues (division) VALUES (?) RETURNING id", {division}).value();
    Save(world, league);
    return league;
}

void Save(World& world, League& league)
{
    // This ranks the caller's own object, not a copy, so the caller goes on with the ranked table.
    league.Rank();
    world.db.Run("UPDATE leagues SET finished = ?, doc = ? WHERE id = ?",
                 {league.finished, Json(league).dump(), league.id});
}

void SaveFinalView(World& world, LeagueId id, const Json& view)
{
    world.db.Run("UPDATE leagues SET final_view = ? WHERE id = ?", {view.dump(), id});
}

Json FinalView(World& world, LeagueId id)
{
    return Json::parse(world.db.Text("SELECT final_view FROM leagues WHERE id = ?", {id}).value());
}

} // namespace Backend::Leagues
