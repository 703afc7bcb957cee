#pragma once

#include "game/rules/BoardConstants.h"

#include <array>
#include <span>
#include <string>

namespace Vorlex {

/// Tile ids in tracing order. An id is row × 4 + column, from the top left; one off the board throws
/// `std::out_of_range`.
using TilePath = std::span<const int>;

/// The sixteen tiles of a board as a plain value, free of any process-wide state. Words are UTF-8.
struct Grid {
    std::array<char16_t, BoardConstants::nbrOfTiles> tiles{};
    std::array<int, BoardConstants::nbrOfTiles> points{};
    std::array<char16_t, BoardConstants::nbrOfTiles> bonus{};

    /// The word as the tiles show it.
    [[nodiscard]] std::string DisplayWord(BoardConstants::Language language, TilePath sequence) const;

    /// The word in dictionary form: as word lists and graphs hold it.
    [[nodiscard]] std::string GetWordWithoutSpecialCharacters(TilePath sequence) const;

    [[nodiscard]] int TotalScoreForSequence(TilePath sequence) const;
    [[nodiscard]] static int LengthScoreForSequence(TilePath sequence);

    bool operator==(const Grid&) const = default;
};

/// What a tile with this code shows; empty for a code that Russian, Turkish or Greek does not use.
[[nodiscard]] std::string DisplayLetter(BoardConstants::Language language, char16_t code);

/// The letter that stands for a tile code in dictionary form.
[[nodiscard]] constexpr char16_t DictionaryLetter(char16_t code)
{
    // clang-format off
    switch (code) {
    case u'[':  return u'Å';
    case u'\\': return u'Ä';
    case u']':  return u'Ö';
    case u'(':  return u'Ü';
    case u')':  return u'Æ';
    case u'/':  return u'Ø';
    default:    return code;
    }
    // clang-format on
}

/// Whether two different tiles touch, by an edge or a corner.
[[nodiscard]] constexpr bool AreNeighbours(int a, int b)
{
    const int rowStep = a / BoardConstants::columns - b / BoardConstants::columns;
    const int columnStep = a % BoardConstants::columns - b % BoardConstants::columns;
    return a != b && rowStep >= -1 && rowStep <= 1 && columnStep >= -1 && columnStep <= 1;
}

} // namespace Vorlex
