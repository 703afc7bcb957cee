#pragma once

#include "gameserver/model/games/GameList.h"

namespace Vantorra {

/// The player's games and their four lists in the response cache.
namespace CachedGames {

/// Rebuilt from the cached games. A list that was never cached comes back new and empty.
[[nodiscard]] std::shared_ptr<GameList> ReadList(const QString& gameListType);

/// Caches the list and every game in it.
void WriteList(const std::shared_ptr<GameList>& list);

// Each changes one list and caches it.
void PutFirst(const QString& gameListType, const std::shared_ptr<Game>& game);
void PutLast(const QString& gameListType, const std::shared_ptr<Game>& game);
/// Tells whether the list held the game.
bool Remove(const QString& gameListType, qint64 gameId);

/// Caches a game that the server sent and yields the cached object; null when the answer holds no game.
std::shared_ptr<Game> Take(const std::shared_ptr<Game>& answer);

enum class Caching { ReadOnly, Store };

/// The games of a list, be it the server's or the cached one, as screens are to see them.
[[nodiscard]] std::vector<std::shared_ptr<Game>> ProcessGames(std::shared_ptr<GameList> gameList,
                                                              const QString& gameListType, Caching caching);

} // namespace CachedGames

} // namespace Vantorra
