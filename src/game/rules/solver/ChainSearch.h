#pragma once

#include "game/rules/board/Grid.h"
#include "game/rules/solver/SolvedWord.h"

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vorlex {

/// A position in a vocabulary, reached by spelling letters in dictionary form.
template <typename T>
concept WordCursor = requires(const T cursor, char16_t letter)
{
    requires std::same_as<decltype(cursor.After(letter)), T>;
    requires std::same_as<decltype(cursor.IsWord()), bool>;
    requires std::same_as<decltype(cursor.CanGrow()), bool>;
};

/// One depth-first search of a grid: every chain of tiles is followed for as long as it can still become a word.
/// Each word keeps its best path, the first met among equals, and the words are listed in the order in which those
/// paths were met.
class ChainSearch {
public:
    template <WordCursor Cursor>
    [[nodiscard]] static std::vector<SolvedWord> Run(const Grid& grid, const Cursor& start)
    {
        ChainSearch search(grid);
        search.recursiveSolveBoard(start, 0, kAllTiles, 0);
        std::erase_if(search.m_found, [](const SolvedWord& entry) { return entry.Sequence.empty(); });
        return std::move(search.m_found);
    }

private:
    /// Bit t stands for tile t.
    using TileMask = std::uint32_t;

    static constexpr TileMask kAllTiles = (1U << BoardConstants::nbrOfTiles) - 1;
    static constexpr auto kNeighbours = [] {
        std::array<TileMask, BoardConstants::nbrOfTiles> masks{};
        for (int a = 0; a < BoardConstants::nbrOfTiles; ++a) {
            for (int b = 0; b < BoardConstants::nbrOfTiles; ++b)
                masks[a] |= TileMask{AreNeighbours(a, b)} << b;
        }
        return masks;
    }();

    explicit ChainSearch(const Grid& grid);

    /// Tries each of the candidates, lowest id first, as the next tile of a chain of `length` tiles.
    template <WordCursor Cursor>
    void recursiveSolveBoard(const Cursor& cursor, std::size_t length, TileMask candidates, TileMask used)
    {
        for (; candidates != 0; candidates &= candidates - 1) {
            const int tile = std::countr_zero(candidates);
            const Cursor next = cursor.After(m_letters[tile]);
            m_selectionChain[length] = tile;
            if (next.IsWord())
                Record(TilePath(m_selectionChain).first(length + 1));
            if (next.CanGrow())
                recursiveSolveBoard(next, length + 1, kNeighbours[tile] & ~used, used | 1U << tile);
        }
    }

    void Record(TilePath path);

    const Grid& m_grid;
    std::array<char16_t, BoardConstants::nbrOfTiles> m_letters{};
    std::array<int, BoardConstants::nbrOfTiles> m_selectionChain{};
    /// An entry that a better path has outdone stays until the end, without its path, so that positions hold.
    std::vector<SolvedWord> m_found;
    std::unordered_map<std::string, std::size_t> m_positions;
};

} // namespace Vorlex
