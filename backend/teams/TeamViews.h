#pragma once

#include "backend/leagues/League.h"
#include "backend/teams/Team.h"

namespace Backend {

/// A team with its standings in its own league. Only a member gets to see its chat.
[[nodiscard]] Json TeamView(World& world, const Team& team, UserId viewer);

/// The table of a running league, the leader first. A team or a member whose record cannot be read is left out.
[[nodiscard]] Json LeagueView(World& world, const League& league, UserId viewer);

/// What most team requests are answered with: the player's team, its league and a finished league that waits for its
/// claim. Empty for a player without a team.
[[nodiscard]] Json OwnTeamAnswer(World& world, UserId player);

/// How a user plays in this language or, never having played it, in another; null for one who has never played.
[[nodiscard]] Json PlayProfileView(World& world, UserId user, int language);

} // namespace Backend
