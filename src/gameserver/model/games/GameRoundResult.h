#pragma once

#include <QString>

#include <vector>

namespace Vantorra {

/// One traced word. Two moves are the same when they pass through the same tiles in the same order.
struct GameRoundMove {
    std::vector<int> Sequence; ///< Tile indices, 0 to 15.
    int TimeOffset = 0;        ///< Milliseconds into the round.
    QString Word;              ///< Empty in a decoded move, as is its score.
    int TotalScore = 0;

    [[nodiscard]] bool operator==(const GameRoundMove& other) const { return Sequence == other.Sequence; }
};

/// What the player achieved in one round.
struct GameRoundResult {
    qint64 SwipeDistance = 0;
    QString LongestWord;
    QString BestWord;
    int BestWordScore = 0;
    int Score = 0;
    int Experience = 0;
    int Ink = 0;
    std::vector<GameRoundMove> Moves; ///< In the order in which they were found.
};

} // namespace Vantorra
