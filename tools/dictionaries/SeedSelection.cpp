/*
 * Tries seeds upward from 1 and keeps those whose board yields at least 100 words from the given
 * dictionary, so the result is ascending and without repeats.
 */
#include "tools/dictionaries/SeedSelection.h"

#include "game/rules/board/SeededGrid.h"
#include "game/rules/solver/GraphSearch.h"

#include <stdexcept>

namespace Vorlex::Dictionaries {
namespace {

constexpr std::size_t kMinWordsPerBoard = 100;
/// German, the leanest language, needs about five.
constexpr std::size_t kMaxTriesPerSeed = 50;

} // namespace

std::vector<std::uint32_t> SelectSeeds(BoardConstants::Language language, const WordGraph& dictionary,
                                       std::size_t count)
{
    std::vector<std::uint32_t> seeds;
    for (std::uint32_t seed = 1; seeds.size() < count; ++seed) {
        // The limit covers all seeds together: for a count of 2, the search fails on reaching seed
        // 101.
        if (seed > count * kMaxTriesPerSeed)
            throw std::runtime_error("Too few boards hold enough words; is the word list complete?");
        if (SolveGrid(SeededGrid(language, seed), dictionary).size() >= kMinWordsPerBoard)
            seeds.push_back(seed);
    }
    return seeds;
}

} // namespace Vorlex::Dictionaries
