#pragma once

#include "backend/games/BoardMaker.h"
#include "backend/games/Game.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <span>
#include <string>

namespace Backend {

/// The players of a list of games, each looked up once however many of its games they are in.
class PlayerViews {
public:
    [[nodiscard]] const Json& Of(World& world, UserId player, int language);

private:
    std::map<std::pair<UserId, int>, Json> m_views;
};

/// The whole game as the app reads it. Throws `ApiError` when its boards cannot be read.
[[nodiscard]] Json GameView(World& world, const Game& game);

/// The same, cache key included, without the boards: they are most of its size, and never change.
[[nodiscard]] Json GameViewWithoutBoards(World& world, const Game& game);
[[nodiscard]] Json GameViewWithoutBoards(World& world, const Game& game, PlayerViews& players);
void AddBoards(Json& view, std::span<const GameBoard> boards);

/// The text of a view from `GameViewWithoutBoards` with the game's boards as they are stored. A list of games is mostly
/// boards, and this spares writing them out again. None when the boards cannot be read.
[[nodiscard]] std::optional<std::string> GameTextWithStoredBoards(World& world, Json view, GameId id);

} // namespace Backend
