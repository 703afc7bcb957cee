/*
 * Deals boards from a language's seed list and solves dealt boards again to find the paths of
 * their words. Both ways go through FilesOf, which parses a language's dictionary and seeds at
 * first use and keeps them in `m_files` for later calls. A dealt board leaves as texts, and Solve
 * turns those texts back into a grid.
 */
#include "backend/games/BoardMaker.h"

#include "game/rules/board/GridTexts.h"
#include "game/rules/board/SeededGrid.h"
#include "game/rules/dictionary/LanguageFiles.h"
#include "game/rules/solver/GraphSearch.h"

#include <stdexcept>

namespace Backend {

using Vorlex::BoardConstants::LanguageForIndex;

BoardMaker::BoardMaker(std::filesystem::path resourceDirectory)
    : m_resourceDirectory(std::move(resourceDirectory))
{
}

GameBoard BoardMaker::Deal(int language, int round, std::mt19937& random)
{
    const Files& files = FilesOf(LanguageForIndex(language));
    // The bounds are inclusive: three seeds give an index from 0 to 2. FilesOf has refused an
    // empty list, for which the upper bound would wrap round.
    const std::int64_t seed =
        files.seeds[std::uniform_int_distribution<std::size_t>(0, files.seeds.size() - 1)(random)];
    const Vorlex::Grid grid = Vorlex::SeededGrid(LanguageForIndex(language), seed, round);

    GameBoard board{.board = Vorlex::LetterTexts(grid), .bonus = Vorlex::BonusTexts(grid)};
    for (Vorlex::SolvedWord& word : Vorlex::SolveGrid(grid, files.dictionary))
        board.words.push_back(std::move(word.Word));
    return board;
}

std::vector<Vorlex::SolvedWord> BoardMaker::Solve(int language, const GameBoard& board)
{
    // Throws when the stored texts do not make a grid.
    const Vorlex::Grid grid = Vorlex::GridFromTexts(LanguageForIndex(language), board.board, board.bonus).value();
    auto words = Vorlex::SolveGrid(grid, FilesOf(LanguageForIndex(language)).dictionary);
    // The dictionary may have been rebuilt since the deal, and the app accepts only the words that were dealt.
    std::erase_if(words,
                  [&](const auto& word) { return std::ranges::find(board.words, word.Word) == board.words.end(); });
    // Must follow the filter above, which compares the dictionary form with the dealt words; from
    // here on `Word` holds the spelling of the tiles.
    for (Vorlex::SolvedWord& word : words)
        word.Word = grid.DisplayWord(LanguageForIndex(language), word.Sequence);
    return words;
}

const BoardMaker::Files& BoardMaker::FilesOf(Vorlex::BoardConstants::Language language)
{
    if (const auto found = m_files.find(language); found != m_files.end())
        return found->second;

    using namespace Vorlex::LanguageFiles;
    Files files{
        .dictionary = ParseDictionary(ReadFile(m_resourceDirectory / DictionaryPath(language))),
        .seeds = ParseSeeds(ReadFile(m_resourceDirectory / SeedsPath(language))),
    };
    // Thrown before the files are kept, so a later call for this language reads them again.
    if (files.seeds.empty())
        throw std::runtime_error(SeedsPath(language) + " holds no seeds");
    return m_files.emplace(language, std::move(files)).first->second;
}

} // namespace Backend
