#pragma once

#include "gameserver/model/games/Game.h"

namespace Vantorra {

/// The answer to a played round, ordinary or of a tournament.
struct GameResponse : Response {
    std::shared_ptr<Game> game;
    std::optional<UserProgress> userProgress;
    // TODO: add the member `tournament`.

    TESSARO_RECORD(GameResponse, Response, game, userProgress)
};

} // namespace Vantorra
