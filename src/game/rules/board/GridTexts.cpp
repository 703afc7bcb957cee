/*
 * Translates between the server's texts and the one-unit codes of a Grid. GridFromTexts finds each
 * code and looks up its points by language, since the texts carry none, while LetterTexts and
 * BonusTexts turn codes back into texts.
 */
#include "game/rules/board/GridTexts.h"

#include "game/rules/Encoding.h"

#include <string_view>

namespace Vorlex {
namespace {

using namespace BoardConstants;

/// The codes whose letters a server spells out: Å, Ä, Ö, Æ and Ø.
constexpr std::u16string_view kSpelledOutCodes = u"[\\])/";

std::string TextOf(char16_t character)
{
    std::string text;
    Encoding::AppendUtf8(text, character);
    return text;
}

// Consumes only its own copy of the view, so the caller's text stays whole. The text must not be
// empty, and what follows its first character is ignored.
char16_t FirstCharacter(std::string_view text)
{
    return Encoding::TakeCharacter(text);
}

char16_t CodeForText(const std::string& text)
{
    for (const char16_t code : kSpelledOutCodes) {
        // Compares with what LetterTexts would write for the code, so "Ä" is read back as a
        // backslash.
        if (text == TextOf(DictionaryLetter(code)))
            return code;
    }
    return FirstCharacter(text);
}

} // namespace

std::optional<Grid> GridFromTexts(Language language, std::span<const std::string> letters,
                                  std::span<const std::string> bonuses)
{
    Grid grid;
    for (std::size_t tile = 0; tile < grid.tiles.size(); ++tile) {
        if (tile >= letters.size() || letters[tile].empty())
            return std::nullopt;
        grid.tiles[tile] = CodeForText(letters[tile]);
        // A code that the language's table lacks keeps 0 points and does not reject the board.
        if (const Letter* letter = FindLetter(language, grid.tiles[tile]))
            grid.points[tile] = letter->points;
        const bool hasBonus = tile < bonuses.size() && !bonuses[tile].empty();
        grid.bonus[tile] = hasBonus ? FirstCharacter(bonuses[tile]) : kPlainTile;
    }
    return grid;
}

std::vector<std::string> LetterTexts(const Grid& grid)
{
    std::vector<std::string> texts;
    for (const char16_t code : grid.tiles)
        texts.push_back(TextOf(DictionaryLetter(code)));
    return texts;
}

std::vector<std::string> BonusTexts(const Grid& grid)
{
    std::vector<std::string> texts;
    // A grid whose bonuses were never set holds zeros, which would otherwise be sent as null
    // characters.
    for (const char16_t kind : grid.bonus)
        texts.push_back(TextOf(kind == 0 ? kPlainTile : kind));
    return texts;
}

} // namespace Vorlex
