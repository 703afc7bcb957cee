// Another player's moves of a round as the server passes them on: the first line is the encoded moves, the rest the
// move times. Each decoded move is spelt and scored on a board, and encoding what was decoded gives it back.

#include "game/rules/board/SeededGrid.h"
#include "gameserver/model/games/GameHelper.h"
#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Vantorra::GameHelper;
    static const Vorlex::Grid grid = Vorlex::SeededGrid(Vorlex::BoardConstants::Language::English, 1);
    const auto [moves, times] = Fuzz::SplitLine(Fuzz::Text(data, size));
    const QString encodedMoves = QString::fromUtf8(moves);
    const QString encodedTimes = QString::fromUtf8(times);

    const auto decoded = GameHelper::DecodeMoves(encodedMoves, encodedTimes);
    for (const auto& move : decoded) {
        std::ignore = grid.GetWordWithoutSpecialCharacters(move.Sequence);
        std::ignore = grid.TotalScoreForSequence(move.Sequence);
    }

    const auto again = GameHelper::DecodeMoves(GameHelper::EncodeMoves(decoded), GameHelper::EncodeMoveTimes(decoded));
    if (again != decoded)
        Fuzz::Fail("the moves that were encoded decode otherwise");
    for (std::size_t index = 0; index < decoded.size(); ++index) {
        if (again[index].TimeOffset != decoded[index].TimeOffset)
            Fuzz::Fail("the move times that were encoded decode otherwise");
    }
    std::ignore = GameHelper::DecodeMoves(encodedMoves, std::nullopt);
    return 0;
}
