/*
 * Reads one player's round out of a request and turns it into the Turn that a game stores. The
 * moves are decoded on the way in, so malformed ones are refused before any game is touched.
 */
#include "backend/games/PlayedRound.h"

#include "backend/wire/Fields.h"

namespace Backend {
namespace {

// All far beyond a real round; they keep the totals from overflowing.
constexpr int kMaxScore = 1'000'000;
// Bounds the experience and the ink of one request, each on its own.
constexpr int kMaxGain = 10'000;
constexpr std::size_t kMaxMovesSize = 16 * 1024;

} // namespace

PlayedRound PlayedRound::FromRequest(const Fields& body, int seat, Duration length)
{
    // The gains stand beside this object in the body, not in it.
    const Fields round = body.Object("round");
    const bool first = seat == 0;
    return {
        .length = length,
        .score = round.Count(first ? "player1Score" : "player2Score", kMaxScore),
        .moves = Moves::Decode(round.Text(first ? "player1Moves" : "player2Moves", kMaxMovesSize),
                               round.Text(first ? "player1MoveTimes" : "player2MoveTimes", kMaxMovesSize)),
        .longestWord = round.Text("longestWord"),
        .bestWord = round.Text("bestWord"),
        .bestWordScore = round.Count("bestWordScore", kMaxScore),
        .swipeDistance = round.Count("swipeDistance"),
        .experience = body.Count("xpGained", kMaxGain),
        .ink = body.Count("inkGained", kMaxGain),
    };
}

Turn PlayedRound::AsTurn() const
{
    // Encoding afresh stores the moves with upper-case digits, whichever case the request used.
    return {.done = true, .score = score, .moves = Moves::Encode(moves), .moveTimes = Moves::EncodeTimes(moves)};
}

} // namespace Backend
