#pragma once

#include "game/rules/Board.h"

#include <memory>

namespace Vantorra {
struct Game;
struct GameRound;
} // namespace Vantorra

/// Where a round's board comes from. Making one also makes its language the board language.
namespace Vorlex::RoundBoards {

/// A random one of the stored language's seeded boards.
[[nodiscard]] std::shared_ptr<Board> FromSeed();

/// The board that the server sent with a round of the game; null when there is none or it is refused.
[[nodiscard]] std::shared_ptr<Board> FromServer(const Vantorra::Game& game, const Vantorra::GameRound* round);

} // namespace Vorlex::RoundBoards
