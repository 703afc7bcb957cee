/*
 * Turns the tiles into dictionary letters once per search, and keeps the best path of each word.
 */
#include "game/rules/solver/ChainSearch.h"

#include <algorithm>

namespace Vorlex {

ChainSearch::ChainSearch(const Grid& grid)
    : m_grid(grid)
{
    std::ranges::transform(grid.tiles, m_letters.begin(), DictionaryLetter);
}

void ChainSearch::Record(TilePath path)
{
    std::string word = m_grid.GetWordWithoutSpecialCharacters(path);
    const int score = m_grid.TotalScoreForSequence(path);

    // After a path worth 12, another 12 is ignored, while 15 empties the old entry, which Run
    // erases later, and appends a new one.
    const auto [position, isNew] = m_positions.try_emplace(word, m_found.size());
    if (!isNew) {
        SolvedWord& earlier = m_found[position->second];
        if (score <= earlier.TotalScore)
            return;
        earlier.Sequence.clear();
        position->second = m_found.size();
    }
    m_found.push_back({.Sequence = {path.begin(), path.end()}, .Word = std::move(word), .TotalScore = score});
}

} // namespace Vorlex
