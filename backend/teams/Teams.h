#pragma once

#include "backend/teams/Team.h"

#include <optional>
#include <string_view>

/// The stored teams. Names match without regard to the case of ASCII letters, and a name is taken when it would pass
/// for another team's (`Vorlex::UserNames::AreLookAlikes`).
namespace Backend::Teams {

/// Ids below this belong to the sample teams.
inline constexpr TeamId kFirstFoundedId = 1001;

[[nodiscard]] std::optional<Team> Find(World& world, TeamId id);
/// Throws `ApiError` when there is no such team.
[[nodiscard]] Team Get(World& world, TeamId id);
/// Throws `ApiError` unless the team exists and the player is a member.
[[nodiscard]] Team GetOwn(World& world, TeamId id, UserId player);
[[nodiscard]] std::optional<Team> FindByName(World& world, std::string_view name);
/// A team other than `except` whose name the given one would pass for.
[[nodiscard]] std::optional<Team> FindNamesake(World& world, std::string_view name, TeamId except);

[[nodiscard]] std::optional<Team> FindOf(World& world, UserId player);
/// Throws `ApiError` when the player is in no team.
[[nodiscard]] Team GetOf(World& world, UserId player);

[[nodiscard]] std::vector<Team> OpenInLanguage(World& world, int language);
/// The open teams whose name contains the text, the shortest name first.
[[nodiscard]] std::vector<Team> OpenNamedLike(World& world, std::string_view text, int limit);
[[nodiscard]] std::vector<Team> Samples(World& world);

/// True when a member is a person rather than a sample player.
[[nodiscard]] bool HasPeople(World& world, const Team& team);

/// Never one that a team has had before.
[[nodiscard]] TeamId NextFoundedId(World& world);
void Save(World& world, const Team& team);
void Remove(World& world, TeamId id);

} // namespace Backend::Teams
