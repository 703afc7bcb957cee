#pragma once

#include "game/rules/Board.h"
#include "game/rules/dictionary/WordGraph.h"
#include "game/rules/solver/SolvedWord.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vorlex {

/// Says which words are valid on a board. A board's own word list is the only authority; without one, the dictionary
/// of the board language decides, and while that is not loaded no word is valid.
class Solver {
public:
    /// Both take a word in dictionary form, in UTF-8.
    [[nodiscard]] static bool ContainsWord(const Board& board, const std::string& word);
    [[nodiscard]] static bool LookUpWordDawg(std::string_view word);

    /// These three take a word's ISO-8859-1 bytes.
    [[nodiscard]] static bool LookUp(const WordGraph& dawg, std::string_view word);
    [[nodiscard]] static bool ContainsPrefix(const WordGraph& dawg, std::string_view word);
    [[nodiscard]] static bool IsBoardContainingPrefix(const Board& board, const WordGraph& dawg, std::string_view word);

    /// Every valid word of the board with its best path, in the order in which those paths were met.
    [[nodiscard]] static std::vector<SolvedWord> FindAllWords(const Board& board);

    /// Adds the board's words to earlier results. A known word moves to the end when its new path scores more.
    static void FindAllWords(const Board& board, WordSet& allWords, std::vector<SolvedWord>& moves);
};

} // namespace Vorlex
