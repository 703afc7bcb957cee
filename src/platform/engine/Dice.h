#pragma once

#include <QRandomGenerator>

namespace Engine {

/// The one generator behind what the app leaves to chance: the board of a practice round, a booster's tile, a
/// teammate's help, and how tiles and effects move. Ids and tokens come from the system's generator instead.
namespace Dice {

/// Drawn from the system's entropy at the first roll, unless seeded.
[[nodiscard]] QRandomGenerator& Get();

/// The rolls from here on are those of `seed`, so that a run plays the same way again.
void Seed(quint32 seed);

} // namespace Dice
} // namespace Engine
