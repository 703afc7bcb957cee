#pragma once

#include "backend/games/BoardMaker.h"
#include "backend/games/Game.h"

#include <span>

namespace Backend {

/// The whole game as the app reads it.
[[nodiscard]] Json GameView(World& world, const Game& game);

/// The same, cache key included, without the boards: they are most of its size, and never change.
[[nodiscard]] Json GameViewWithoutBoards(World& world, const Game& game);
void AddBoards(Json& view, std::span<const GameBoard> boards);

} // namespace Backend
