/*
 * Turns a path of tile ids into text and points. Shown text goes through DisplayLetter, which
 * depends on the language, and dictionary text through DictionaryLetter, which does not. The tile
 * lookups use at(), so an id off the board throws before it can touch other memory.
 */
#include "game/rules/board/Grid.h"

#include "game/rules/Encoding.h"

#include <algorithm>

namespace Vorlex {
namespace {

using namespace BoardConstants;

constexpr int kLongestWithoutLengthScore = 4;
constexpr int kLengthScorePerTile = 5;

// These languages take the shown letter from their letter table; for the others DictionaryLetter
// already gives it.
bool HasOwnAlphabet(Language language)
{
    return language == Language::Russian || language == Language::Turkish || language == Language::Greek;
}

int LetterFactor(char16_t bonus)
{
    return bonus == kDoubleLetter ? 2 : bonus == kTripleLetter ? 3 : 1;
}

int WordFactor(char16_t bonus)
{
    return bonus == kDoubleWord ? 2 : bonus == kTripleWord ? 3 : 1;
}

} // namespace

std::string DisplayLetter(Language language, char16_t code)
{
    std::string text;
    if (!HasOwnAlphabet(language))
        Encoding::AppendUtf8(text, DictionaryLetter(code));
    else if (const Letter* letter = FindLetter(language, code))
        Encoding::AppendUtf8(text, letter->display);
    return text;
}

std::string Grid::DisplayWord(Language language, TilePath sequence) const
{
    std::string word;
    for (const int tile : sequence)
        word += DisplayLetter(language, tiles.at(tile));
    return word;
}

std::string Grid::GetWordWithoutSpecialCharacters(TilePath sequence) const
{
    std::string word;
    for (const int tile : sequence)
        Encoding::AppendUtf8(word, DictionaryLetter(tiles.at(tile)));
    return word;
}

int Grid::TotalScoreForSequence(TilePath sequence) const
{
    // Unsigned, so that a forged board of nothing but triple-word tiles wraps instead of overflowing.
    unsigned letterSum = 0;
    unsigned wordFactor = 1;
    for (const int tile : sequence) {
        letterSum += points.at(tile) * LetterFactor(bonus.at(tile));
        wordFactor *= WordFactor(bonus.at(tile));
    }
    // The length score is added last, so word bonuses do not multiply it. Six tiles of 1 point
    // with one double-word tile give 6 * 2 + 10 = 22.
    return static_cast<int>(letterSum * wordFactor + LengthScoreForSequence(sequence));
}

int Grid::LengthScoreForSequence(TilePath sequence)
{
    // The size becomes an int before the subtraction, which would wrap for short paths if
    // unsigned. Up to four tiles give 0, seven give 15.
    return kLengthScorePerTile * std::max(0, static_cast<int>(sequence.size()) - kLongestWithoutLengthScore);
}

} // namespace Vorlex
