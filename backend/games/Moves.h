#pragma once

#include "backend/core/Time.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Backend {

/// A traced word.
struct Move {
    std::vector<int> tiles;
    Duration time{0}; ///< Since the start of the round.
};

/// A round carries its moves as two texts: per move, one hexadecimal digit for the number of tiles less one and one
/// for each tile; and the times, joined by commas.
namespace Moves {

[[nodiscard]] std::string Encode(std::span<const Move> moves);
[[nodiscard]] std::string EncodeTimes(std::span<const Move> moves);

/// Throws `ApiError` for texts that the opponent's app could not replay.
[[nodiscard]] std::vector<Move> Decode(std::string_view moves, std::string_view times);

} // namespace Moves
} // namespace Backend
