#pragma once

#include "backend/tournaments/Tournament.h"

#include <optional>

/// The stored tournaments. A player is in one from their first round until they claim its prize, and then in the next.
namespace Backend::Tournaments {

/// Throws `ApiError` unless the tournament exists and the player takes or took part.
[[nodiscard]] Tournament GetOwn(World& world, TournamentId id, UserId player);

[[nodiscard]] std::optional<TournamentId> IdOf(World& world, UserId player);
/// The one that the player is in; none when it cannot be read.
[[nodiscard]] std::optional<Tournament> FindOf(World& world, UserId player);

/// Puts the player into a tournament that is still on its first day, or into a new one among sample players.
Tournament Enter(World& world, UserId player, int language);

void Save(World& world, const Tournament& tournament);

[[nodiscard]] Json View(World& world, const Tournament& tournament);

} // namespace Backend::Tournaments
