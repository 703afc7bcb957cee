#pragma once

#include "backend/games/Game.h"
#include "backend/games/Moves.h"

namespace Backend {

class Fields;

/// What one player has made of one round.
struct PlayedRound {
    static constexpr std::chrono::seconds kLength{120};
    static constexpr std::chrono::seconds kShortLength{60}; ///< In tournaments and team games.

    Duration length = kLength;
    int score = 0;
    std::vector<Move> moves;
    std::string longestWord;
    std::string bestWord;
    int bestWordScore = 0;
    int swipeDistance = 0; ///< Millimetres.
    int experience = 0;
    int ink = 0;

    /// Reads a request that carries a played round. That echoes both players' turns; only that of `seat` is taken.
    [[nodiscard]] static PlayedRound FromRequest(const Fields& body, int seat, Duration length = kLength);

    [[nodiscard]] Turn AsTurn() const;
};

} // namespace Backend
