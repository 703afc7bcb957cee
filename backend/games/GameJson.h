#pragma once

#include "backend/core/Stored.h"
#include "backend/games/BoardMaker.h"
#include "backend/games/Game.h"

#include <nlohmann/json.hpp>

namespace Backend {

// These two travel as they are stored.
VORLEX_STORED_RECORD(GameBoard, board, bonus, words)
VORLEX_STORED_RECORD(ChatMessage, timeSent, sender, read, message)

VORLEX_STORED_RECORD(Turn, done, score, moves, moveTimes)

inline void to_json(Json& json, const Game& game)
{
    json = {{"id", game.id},
            {"type", game.type},
            {"language", game.language},
            {"state", game.state},
            {"randomOpponent", game.randomOpponent},
            {"players", game.players},
            {"scores", game.scores},
            {"round", game.round},
            {"turns", game.turns},
            {"chat", game.chat},
            {"lastUpdated", game.lastUpdated}};
}

/// A member that the record lacks takes its default, and the round is one of the game's.
inline void from_json(const Json& json, Game& game)
{
    const Game defaults;
    Stored::Read(json, "id", game.id, defaults.id);
    Stored::Read(json, "type", game.type, defaults.type);
    Stored::Read(json, "language", game.language, defaults.language);
    Stored::Read(json, "state", game.state, defaults.state);
    Stored::Read(json, "randomOpponent", game.randomOpponent, defaults.randomOpponent);
    Stored::Read(json, "players", game.players, defaults.players);
    Stored::Read(json, "scores", game.scores, defaults.scores);
    Stored::Read(json, "round", game.round, defaults.round);
    Stored::Read(json, "turns", game.turns, defaults.turns);
    Stored::Read(json, "chat", game.chat, defaults.chat);
    Stored::Read(json, "lastUpdated", game.lastUpdated, defaults.lastUpdated);
    game.round = std::clamp(game.round, 0, Game::kRounds - 1);
}

} // namespace Backend
