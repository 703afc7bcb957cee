#pragma once

#include "game/rules/board/Grid.h"

#include <cstdint>
#include <functional>

namespace Vorlex {

/// The row of `BoardConstants::bonusDist` that practice and tournament boards use.
inline constexpr int kSeededBonusRound = 2;

/// The whole board of a seed, with the bonus tiles of `round` (0 to 2).
[[nodiscard]] Grid SeededGrid(BoardConstants::Language language, std::int64_t seed, int round = kSeededBonusRound);

/// What the generator is started with for a board's seed.
[[nodiscard]] constexpr std::int64_t GeneratorSeed(std::int64_t seed)
{
    return seed % 4294967295;
}

/// Gives values from 0 to 2^31 - 1.
using RandomSource = std::function<std::int64_t()>;

/// Fills the letters and points of all tiles from the language's letter bag.
void DrawLetters(Grid& grid, BoardConstants::Language language, const RandomSource& nextRandom);

/// Deals the bonus kinds of `round` (0 to 2) over the tiles.
void DrawBonusTiles(Grid& grid, int round, const RandomSource& nextRandom);

} // namespace Vorlex
