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
    return LoadOne<League>(world, "SELECT doc, rowid FROM leagues WHERE id = ?", {id});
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
    return LoadAll<League>(world, "SELECT doc, rowid FROM leagues WHERE division = ? AND NOT finished ORDER BY id DESC",
                           {division});
}

League Create(World& world, int division)
{
    League league{.division = division, .startDate = ToMillis(world.now)};
    league.id = world.db.Number("INSERT INTO leagues (division) VALUES (?) RETURNING id", {division}).value();
    Save(world, league);
    return league;
}

void Save(World& world, League& league)
{
    league.Rank();
    world.db.Run("UPDATE leagues SET finished = ?, doc = ? WHERE id = ?",
                 {league.finished, Json(league).dump(), league.id});
}

void SaveFinalView(World& world, LeagueId id, const Json& view)
{
    world.db.Run("UPDATE leagues SET final_view = ? WHERE id = ?", {view.dump(), id});
}

std::optional<Json> FinalView(World& world, LeagueId id)
{
    const auto rows = world.db.Run("SELECT final_view FROM leagues WHERE id = ?", {id});
    if (rows.empty())
        return std::nullopt;
    const auto* text = std::get_if<std::string>(&rows.front().columns.at(0));
    const std::string document = text ? *text : std::string();
    Json view = Json::parse(document, nullptr, false);
    if (view.is_object() && view.contains("teams"))
        return view;
    world.damagedRecords.Note(world.db,
                              {
                                  .table = "leagues",
                                  .row = id,
                                  .document = document,
                                  .reason = view.is_discarded() ? "no JSON text" : "no view of a league",
                                  .repaired = std::nullopt,
                                  .column = "final_view",
                              });
    return std::nullopt;
}

} // namespace Backend::Leagues
