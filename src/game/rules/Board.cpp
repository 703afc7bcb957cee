/*
 * Fills a board from a server's data or from seeds, and answers questions about its letters and
 * words. The board language and the random generator are shared by all boards, so the language has
 * to be right before letters are drawn or shown. Seeding and drawing must not be interleaved with
 * another board's.
 */
#include "game/rules/Board.h"

#include "game/rules/Encoding.h"
#include "game/rules/board/GridTexts.h"
#include "game/rules/board/SeededGrid.h"

namespace Vorlex {
namespace {

constexpr BoardError kIncompleteBoard{"The board of this round could not be read."};
constexpr BoardError kUnknownLanguage{"The language of this game is not supported."};

WordSet ProperPrefixes(const WordSet& words)
{
    WordSet prefixes;
    for (const std::string& word : words) {
        // For "CAT" the rests are "CAT", "AT" and "T", which give nothing, "C" and "CA". The whole
        // word is left out as its own prefix, though it still appears if a longer word begins with
        // it.
        for (std::string_view rest = word; !rest.empty(); Encoding::TakeCharacter(rest)) {
            if (rest.size() < word.size())
                prefixes.insert(word.substr(0, word.size() - rest.size()));
        }
    }
    return prefixes;
}

} // namespace

std::optional<BoardError> Board::GenerateBoard(int gamelanguage, std::span<const std::string> bonusData,
                                               std::span<const std::string> boardData,
                                               std::span<const std::string> wordData)
{
    if (!BoardConstants::IsLanguageIndex(gamelanguage))
        return kUnknownLanguage;
    const auto boardLanguage = BoardConstants::LanguageForIndex(gamelanguage);
    // The grid is built aside, with the language passed in, so that a refusal leaves the board and
    // the shared language as they were.
    const std::optional<Grid> grid = GridFromTexts(boardLanguage, boardData, bonusData);
    if (!grid)
        return kIncompleteBoard;

    language = boardLanguage;
    // Replaces the Grid part alone; the words and the prefixes are handled separately below.
    static_cast<Grid&>(*this) = *grid;
    words.insert(wordData.begin(), wordData.end());
    // The prefixes collected so far do not cover the new words, so the next call of Prefixes
    // collects them again.
    m_prefixes.reset();
    return std::nullopt;
}

void Board::GenerateLettersUsingSeed(std::int64_t seed, bool includeBonusTiles, std::int64_t bonusSeed)
{
    Seed(GeneratorSeed(seed));
    DrawLetters(*this, language, NextRandom);
    if (includeBonusTiles)
        GenerateBonusTiles(kSeededBonusRound, bonusSeed);
}

void Board::GenerateBonusTiles(int round, std::int64_t bonusSeed)
{
    // Seeding anew makes the bonus tiles depend on their own seed, and not on how many numbers the
    // letters used up.
    Seed(GeneratorSeed(bonusSeed));
    DrawBonusTiles(*this, round, NextRandom);
}

void Board::Seed(std::int64_t seed)
{
    EnsureNativeRandom().srandom(seed);
}

std::int64_t Board::NextRandom()
{
    return EnsureNativeRandom().random();
}

SeededRandom& Board::EnsureNativeRandom()
{
    // Created at the first use and kept until the program ends, so each draw continues the
    // sequence of the last Seed.
    static SeededRandom generator;
    return generator;
}

std::string Board::TileLetterAt(char16_t code)
{
    return DisplayLetter(language, code);
}

std::string Board::WordForSequence(TilePath sequence) const
{
    return DisplayWord(language, sequence);
}

const WordSet& Board::Prefixes() const
{
    // Only GenerateBoard drops this cache. Code that changes the words directly has to do so
    // before the first call.
    if (!m_prefixes)
        m_prefixes = ProperPrefixes(words);
    return *m_prefixes;
}

} // namespace Vorlex
