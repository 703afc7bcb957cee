#pragma once

#include "gameserver/model/games/GameList.h"

namespace Vantorra {

/// The answer to a refresh of the game lists.
struct CacheableGameLists : Response {
    List<std::shared_ptr<GameList>> cacheableGameList; ///< Requests, invites, games and finished games.
    // TODO: add the member `tournament`.

    TESSARO_RECORD(CacheableGameLists, Response, cacheableGameList)
};

} // namespace Vantorra
