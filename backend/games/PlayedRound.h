#pragma once

#include "backend/games/Game.h"
#include "backend/games/Moves.h"

namespace Backend {

class Fields;

/// What one player has made of one round.
struct PlayedRound {
    static constexpr std::chrono::seconds kLength{120};

    int score = 0;
    std::vector<Move> moves;
    std::string longestWord;
    std::string bestWord;
    int bestWordScore = 0;
    int swipeDistance = 0; ///< Millimetres.
    int experience = 0;
    int ink = 0;

    /// Reads a request that carries a played round. That echoes both players' turns; only that of `seat` is taken.
    [[nodiscard]] static PlayedRound FromRequest(const Fields& body, int seat);

    [[nodiscard]] Turn AsTurn() const;
};

} // namespace Backend
