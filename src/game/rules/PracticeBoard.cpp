/*
 * Switches the rules to the stored language and deals a board from a randomly picked seed.
 */
#include "game/rules/PracticeBoard.h"

#include "game/rules/FileReader.h"

namespace Vorlex {

Board GeneratePracticeBoard(const std::function<int(int count)>& randomBelow)
{
    // Set before the seeds are read, because ReadSeeds chooses its list by Board::language.
    Board::language = FileReader::StoredLanguage();
    FileReader::ReadDictionary();

    const std::vector<std::int64_t> seeds = FileReader::ReadSeeds();
    const std::int64_t seed =
        seeds.empty() ? FileReader::kFallbackSeed : seeds.at(randomBelow(static_cast<int>(seeds.size())));

    Board board;
    board.GenerateLettersUsingSeed(seed, true, seed);
    return board;
}

} // namespace Vorlex
