#pragma once

#include "backend/leagues/League.h"

#include <optional>

/// The stored leagues.
namespace Backend::Leagues {

[[nodiscard]] std::optional<League> Find(World& world, LeagueId id);
/// Throws `ApiError` when there is no such league.
[[nodiscard]] League Get(World& world, LeagueId id);
/// The newest first.
[[nodiscard]] std::vector<League> RunningIn(World& world, int division);

/// An empty league that starts now.
[[nodiscard]] League Create(World& world, int division);
/// Ranks the table first.
void Save(World& world, League& league);

/// A finished league is kept as the app reads it, because its teams go on changing.
void SaveFinalView(World& world, LeagueId id, const Json& view);
/// None when it cannot be read, or was never kept.
[[nodiscard]] std::optional<Json> FinalView(World& world, LeagueId id);

} // namespace Backend::Leagues
