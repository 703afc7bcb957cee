#pragma once

#include "backend/core/Stored.h"
#include "backend/games/BoardMaker.h"
#include "backend/games/Game.h"

#include "game/rules/BoardConstants.h"

#include <nlohmann/json.hpp>

namespace Backend {

// These two travel as they are stored.
VORLEX_STORED_RECORD(GameBoard, board, bonus, words)
VORLEX_STORED_RECORD(ChatMessage, timeSent, sender, read, message)

VORLEX_STORED_RECORD(Turn, done, score, moves, moveTimes)

/// The round is one of the game's, and the language one of the board languages.
inline void HoldStored(Game& game)
{
    game.round = std::clamp(game.round, 0, Game::kRounds - 1);
    game.language = static_cast<int>(Vorlex::BoardConstants::LanguageForIndex(game.language));
}

VORLEX_STORED_RECORD_WITH_DEFAULT(Game, id, type, language, state, randomOpponent, players, scores, round, turns, chat,
                                  lastUpdated)

} // namespace Backend
