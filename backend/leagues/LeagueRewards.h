#pragma once

#include "backend/leagues/League.h"

/// The coins that finished leagues owe their players. What is not claimed by the end of the next week is carried over,
/// so that one claim always settles everything and a repeated one finds nothing.
namespace Backend::LeagueRewards {

/// Shares each team's prize among its members, and keeps the final table with those shares.
void Award(World& world, const League& league);

/// The final table of a finished league, with what each member won. When that cannot be read, the table as it stands,
/// without the rewards, so that the league can still be seen.
[[nodiscard]] Json FinalView(World& world, const League& league, UserId viewer);

/// The final table of the league whose reward the player has yet to claim, or null.
[[nodiscard]] Json UnclaimedView(World& world, UserId player);

/// Credits whatever the player is owed.
void PayOut(World& world, UserId player);

} // namespace Backend::LeagueRewards
