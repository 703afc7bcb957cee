#pragma once

#include "backend/games/BoardMaker.h"
#include "backend/games/Game.h"

#include <nlohmann/json.hpp>

namespace Backend {

// These two travel as they are stored.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameBoard, board, bonus, words)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ChatMessage, timeSent, sender, read, message)

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Turn, done, score, moves, moveTimes)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Game, id, type, language, state, randomOpponent, players, scores, round,
                                                turns, chat, lastUpdated)

} // namespace Backend
