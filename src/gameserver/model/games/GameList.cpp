/*
 * Finds, removes and moves games by id, and swaps each for the object that the cache returns.
 */
#include "gameserver/model/games/GameList.h"

#include "connector/cache/TessaroCache.h"

#include <algorithm>

namespace Vantorra {

void GameList::ExtraCache(TessaroConnector::TessaroCache& cache)
{
    for (auto& game : games)
        game = cache.DoCache(game);
    // The cache may have given null for a game, and the methods below dereference each one.
    std::erase(games.Edit(), nullptr);
}

bool GameList::Holds(qint64 gameId) const
{
    return std::ranges::find(games, gameId, &Game::id) != games.end();
}

bool GameList::Remove(qint64 gameId)
{
    return std::erase_if(games.Edit(), [gameId](const auto& game) { return game->id == gameId; }) > 0;
}

void GameList::PutFirst(const std::shared_ptr<Game>& game)
{
    // Removing by id first keeps a moved game from appearing twice.
    Remove(game->id);
    games.Edit().insert(games.begin(), game);
}

void GameList::PutLast(const std::shared_ptr<Game>& game)
{
    Remove(game->id);
    games.push_back(game);
}

} // namespace Vantorra
