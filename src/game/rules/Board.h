#pragma once

#include "game/rules/board/Grid.h"
#include "game/rules/board/SeededRandom.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>

namespace Vorlex {

/// Words in dictionary form, in UTF-8.
using WordSet = std::unordered_set<std::string>;

/// Why a server's board was refused.
struct BoardError {
    std::string_view message; ///< A sentence for the player, and its own localization key.
};

/// The board of one round, seen in the process-wide board language. Main thread only; `Grid` serves code that works
/// in several languages at once.
class Board : public Grid {
public:
    /// Selects the display letters, the letter bag and the dictionary.
    static inline BoardConstants::Language language = BoardConstants::Language::English;

    /// The round's valid words as the server sent them. While there are none, the dictionary decides.
    WordSet words;

    /// Builds the board that the server sent and makes its language the board language. A refusal changes nothing.
    [[nodiscard]] std::optional<BoardError> GenerateBoard(int gamelanguage, std::span<const std::string> bonusData,
                                                          std::span<const std::string> boardData,
                                                          std::span<const std::string> wordData);

    void GenerateLettersUsingSeed(std::int64_t seed, bool includeBonusTiles, std::int64_t bonusSeed);
    void GenerateBonusTiles(int round, std::int64_t bonusSeed);

    static void Seed(std::int64_t seed);
    static std::int64_t NextRandom();

    [[nodiscard]] static std::string TileLetterAt(char16_t code);
    [[nodiscard]] std::string WordForSequence(TilePath sequence) const;

    /// Every proper beginning of `words`, collected on first need.
    [[nodiscard]] const WordSet& Prefixes() const;

private:
    static SeededRandom& EnsureNativeRandom();

    mutable std::optional<WordSet> m_prefixes;
};

} // namespace Vorlex
