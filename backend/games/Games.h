#pragma once

#include "backend/games/BoardMaker.h"
#include "backend/games/Game.h"

#include <optional>

/// The stored games and their boards.
namespace Backend::Games {

/// Gives the game its id, and deals its three boards unless it only stands for a team invitation.
void Insert(World& world, Game& game);
/// Raises the game's `lastUpdated`, even when the clock has not moved.
void Save(World& world, Game& game);
void Remove(World& world, GameId id);

[[nodiscard]] std::optional<Game> Find(World& world, GameId id);
/// Throws `ApiError` unless the game exists and the player takes part in it.
[[nodiscard]] Game GetOwn(World& world, GameId id, UserId player);
/// None when they cannot be read, and then the game is as good as gone: it can be neither shown nor played.
[[nodiscard]] std::optional<std::vector<GameBoard>> BoardsOf(World& world, GameId id);
/// The JSON text of each of the game's boards, as stored; none when they cannot be read.
[[nodiscard]] std::optional<std::vector<std::string>> BoardTextsOf(World& world, GameId id);

/// The player's games in one state, the last changed first; all of them when `limit` is negative.
[[nodiscard]] std::vector<Game> OfPlayer(World& world, UserId player, GameState state, int limit = -1);
/// The requests that wait for `invited`, who may be `Game::kNobody`; the oldest first.
[[nodiscard]] std::vector<Game> WaitingFor(World& world, UserId invited, int language);

} // namespace Backend::Games
