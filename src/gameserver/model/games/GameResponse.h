#pragma once

#include "gameserver/model/games/Game.h"
#include "gameserver/model/tournaments/Tournament.h"

namespace Vantorra {

/// The answer to a played round, ordinary or of a tournament.
struct GameResponse : Response {
    std::shared_ptr<Game> game;
    std::optional<UserProgress> userProgress;
    std::shared_ptr<Tournament> tournament;

    TESSARO_RECORD(GameResponse, Response, game, userProgress, tournament)
};

} // namespace Vantorra
