#pragma once

#include "tools/dictionaries/FoldedWord.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorlex::Dictionaries {

/// Spells the words of a word list with the tiles of one language.
class LetterFolding {
public:
    explicit LetterFolding(BoardConstants::Language language);

    /// None for what is no word of the game: a name, an abbreviation without a vowel, anything with a character that
    /// no tile stands for, and anything of fewer than 2 or more than 16 tiles.
    [[nodiscard]] std::optional<FoldedWord> Fold(std::string_view utf8) const;

private:
    struct Spelling {
        std::string bytes; ///< Empty when the character cannot be spelled.
        bool hasVowel = false;
    };

    void Substitute(std::u16string_view characters, std::u16string_view replacement);

    bool m_capitalisesNouns;
    std::vector<Spelling> m_spellings; ///< By character.
};

} // namespace Vorlex::Dictionaries
