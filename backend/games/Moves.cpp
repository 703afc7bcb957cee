/*
 * Translates a round's moves between the structs and the two texts that carry them. Decode eats
 * both texts from the front in step, one time per move, and accepts them only if they run out
 * together.
 */
#include "backend/games/Moves.h"

#include "backend/core/ApiError.h"
#include "backend/core/Text.h"

#include <utility>

namespace Backend::Moves {
namespace {

constexpr std::string_view kDigits = "0123456789ABCDEF";

int TakeDigit(std::string_view& text)
{
    // `toupper` is undefined for negative values, hence the cast. Lower-case digits are accepted.
    const auto digit = text.empty() ? kDigits.npos : kDigits.find(std::toupper(static_cast<unsigned char>(text[0])));
    if (digit == kDigits.npos)
        throw ApiError(ApiError::kBadRequest, "invalid moves");
    text.remove_prefix(1);
    return static_cast<int>(digit);
}

Duration TakeTime(std::string_view& text)
{
    const std::string_view piece = text.substr(0, text.find(','));
    const auto millis = ParseNumber(piece);
    if (!millis || *millis < 0 || !std::in_range<int>(*millis))
        throw ApiError(ApiError::kBadRequest, "invalid move times");
    // Drops the comma as well, if there is one: "1200,3400" leaves "3400", and that leaves
    // nothing.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return Duration(*millis);
}

} // namespace

std::string Encode(std::span<const Move> moves)
{
    std::string text;
    for (const Move& move : moves) {
        // Tiles 0, 5 and 10 become "205A". `at` throws for a move of no tiles or of more than 16.
        text += kDigits.at(move.tiles.size() - 1);
        for (const int tile : move.tiles)
            text += kDigits.at(tile);
    }
    return text;
}

std::string EncodeTimes(std::span<const Move> moves)
{
    std::string text;
    for (const Move& move : moves)
        text += (text.empty() ? "" : ",") + std::to_string(move.time.count());
    return text;
}

std::vector<Move> Decode(std::string_view moves, std::string_view times)
{
    std::vector<Move> decoded;
    while (!moves.empty()) {
        Move& move = decoded.emplace_back();
        // A digit of 0 to 15 means 1 to 16 tiles, so no move comes out empty.
        move.tiles.resize(TakeDigit(moves) + 1);
        for (int& tile : move.tiles)
            tile = TakeDigit(moves);
        move.time = TakeTime(times);
    }
    if (!times.empty())
        throw ApiError(ApiError::kBadRequest, "more times than moves");
    return decoded;
}

} // namespace Backend::Moves
