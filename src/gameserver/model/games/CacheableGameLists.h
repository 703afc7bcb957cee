#pragma once

#include "gameserver/model/games/GameList.h"
#include "gameserver/model/tournaments/Tournament.h"

namespace Vantorra {

/// The answer to a refresh of the game lists.
struct CacheableGameLists : Response {
    List<std::shared_ptr<GameList>> cacheableGameList; ///< Requests, invites, games and finished games.
    std::shared_ptr<Tournament> tournament;

    TESSARO_RECORD(CacheableGameLists, Response, cacheableGameList, tournament)
};

} // namespace Vantorra
