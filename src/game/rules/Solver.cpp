/*
 * Answers word and prefix questions for a board and collects its words, from the board's own list
 * when that has entries and otherwise from the dictionary graph. The graph is asked in ISO-8859-1
 * and the list in UTF-8, so words are converted where they cross over. The second FindAllWords
 * merges the result of the first into earlier moves.
 */
#include "game/rules/Solver.h"

#include "game/rules/Encoding.h"
#include "game/rules/FileReader.h"
#include "game/rules/solver/ChainSearch.h"
#include "game/rules/solver/GraphSearch.h"

#include <algorithm>
#include <utility>

namespace Vorlex {
namespace {

/// A position in a board's own word list.
struct WordListCursor {
    const Board& board;
    std::string spelled;

    // Leaves this cursor unchanged, so one position can be extended by several letters. The board
    // is held by reference and must outlive the copies.
    [[nodiscard]] WordListCursor After(char16_t letter) const
    {
        WordListCursor next = *this;
        Encoding::AppendUtf8(next.spelled, letter);
        return next;
    }

    [[nodiscard]] bool IsWord() const { return board.words.contains(spelled); }
    [[nodiscard]] bool CanGrow() const { return board.Prefixes().contains(spelled); }
};

} // namespace

bool Solver::ContainsWord(const Board& board, const std::string& word)
{
    return board.words.empty() ? LookUpWordDawg(word) : board.words.contains(word);
}

bool Solver::LookUpWordDawg(std::string_view word)
{
    const std::optional<std::string> bytes = Encoding::ToLatin1(word);
    // A word that ISO-8859-1 cannot hold is simply not in the graph.
    return bytes && LookUp(FileReader::dawg(), *bytes);
}

bool Solver::LookUp(const WordGraph& dawg, std::string_view word)
{
    return dawg.ContainsWord(word);
}

bool Solver::ContainsPrefix(const WordGraph& dawg, std::string_view word)
{
    return dawg.ContainsPrefix(word);
}

bool Solver::IsBoardContainingPrefix(const Board& board, const WordGraph& dawg, std::string_view word)
{
    return board.words.empty() ? ContainsPrefix(dawg, word) : board.Prefixes().contains(Encoding::FromLatin1(word));
}

std::vector<SolvedWord> Solver::FindAllWords(const Board& board)
{
    if (board.words.empty())
        return SolveGrid(board, FileReader::dawg());
    return ChainSearch::Run(board, WordListCursor{.board = board});
}

void Solver::FindAllWords(const Board& board, WordSet& allWords, std::vector<SolvedWord>& moves)
{
    for (SolvedWord& found : FindAllWords(board)) {
        const bool isNew = allWords.insert(found.Word).second;
        // Only a word already in the set needs the linear search. If moves lacks it all the same,
        // it is appended like a new one.
        const auto earlier = isNew ? moves.end() : std::ranges::find(moves, found.Word, &SolvedWord::Word);
        if (earlier != moves.end()) {
            // With 10 points known, a path of 10 changes nothing, while one of 12 replaces the
            // entry.
            if (found.TotalScore <= earlier->TotalScore)
                continue;
            moves.erase(earlier);
        }
        moves.push_back(std::move(found));
    }
}

} // namespace Vorlex
