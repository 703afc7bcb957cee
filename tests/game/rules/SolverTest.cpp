/*
 * Checks the solver against a slow search written out here, then against small boards whose
 * answers can be read off by hand. Both searches must agree on the order of the words as well,
 * since whole vectors are compared. The small boards cover a word list carried by the board, paths
 * that run out of tiles, and repeated searches into the same containers.
 */
#include "game/rules/Solver.h"

#include "tests/game/rules/RulesFixture.h"

#include <cstdlib>

namespace Vorlex {
namespace {

using SolverTest = RulesFixture;
using testing::ElementsAre;
using testing::Field;

/// The search at its plainest: every chain is spelled out and looked up anew, and the list is searched for each word.
void SearchPlainly(const Board& board, std::vector<int>& chain, std::vector<SolvedWord>& found)
{
    const std::string word = board.GetWordWithoutSpecialCharacters(chain);
    if (Solver::ContainsWord(board, word)) {
        const int score = board.TotalScoreForSequence(chain);
        // A strictly better path first removes the old entry and is then appended, so the word
        // moves to the end. On a tie or a worse score the old entry stays and the count below
        // blocks a second one.
        std::erase_if(found, [&](const SolvedWord& old) { return old.Word == word && old.TotalScore < score; });
        if (std::ranges::count(found, word, &SolvedWord::Word) == 0)
            found.push_back({chain, word, score});
    }
    // Without this cut the search would walk every path over the board. The empty chain is let
    // through, as it has yet to choose its first tile.
    if (!chain.empty() && !Solver::IsBoardContainingPrefix(board, FileReader::dawg(), *Encoding::ToLatin1(word)))
        return;

    for (int tile = 0; tile < 16; ++tile) {
        // An empty chain measures each tile against itself, so any tile may start. Rows and
        // columns are compared apart: tiles 3 and 4 follow each other by number but lie three
        // columns apart.
        const int last = chain.empty() ? tile : chain.back();
        if (std::abs(tile / 4 - last / 4) > 1 || std::abs(tile % 4 - last % 4) > 1
            || std::ranges::count(chain, tile) > 0)
            continue;
        chain.push_back(tile);
        SearchPlainly(board, chain, found);
        chain.pop_back();
    }
}

TEST_F(SolverTest, AgreesWithABruteForceSearchOnWordsPathsScoresAndOrder)
{
    for (const Language language : BoardConstants::kLanguages) {
        UseDictionary(language, ShippedDictionary(language));
        for (int seed = 0; seed < 8; ++seed) {
            SCOPED_TRACE(testing::Message() << BoardConstants::NameOf(language) << ' ' << seed);
            Board board;
            board.GenerateLettersUsingSeed(seed, true, seed);
            std::vector<int> chain;
            std::vector<SolvedWord> expected;
            SearchPlainly(board, chain, expected);
            EXPECT_EQ(Solver::FindAllWords(board), expected);

            // With exactly the found words listed on the board, the answer must not change.
            for (const SolvedWord& found : expected)
                board.words.insert(found.Word);
            EXPECT_EQ(Solver::FindAllWords(board), expected) << "with a word list";
        }
    }
}

TEST_F(SolverTest, AServersWordListIsTheOnlyAuthority)
{
    UseDictionary(Language::English, GraphOf({"AT", "CAT", "CATS"}));
    const Board board = ServerBoard(Language::English, u"CATSXXXXXXXXXXXX", {}, {"CAT"});

    EXPECT_TRUE(Solver::ContainsWord(board, "CAT"));
    EXPECT_FALSE(Solver::ContainsWord(board, "cat"));
    EXPECT_FALSE(Solver::ContainsWord(board, "CATS"));
    EXPECT_TRUE(Solver::IsBoardContainingPrefix(board, FileReader::dawg(), "CA"));
    // Under a word list a prefix needs a longer word behind it, and CAT is the longest listed.
    // Without a list the graph answers, where CATS passes although nothing continues it.
    EXPECT_FALSE(Solver::IsBoardContainingPrefix(board, FileReader::dawg(), "CAT"));
    EXPECT_TRUE(Solver::IsBoardContainingPrefix(Board(), FileReader::dawg(), "CATS"));
    EXPECT_THAT(Solver::FindAllWords(board), ElementsAre(SolvedWord{{0, 1, 2}, "CAT", 6}));
}

TEST_F(SolverTest, FindsSingleTilesDeadEndsAndWordsOverTheWholeBoard)
{
    // LGFÅ takes tiles 1, 5, 4 and 0 and ends in a corner whose three neighbours are used up; the
    // last word winds through all 16 tiles.
    const std::vector<std::string> words{"Å", "ÅL", "LGFÅ", "ÅLCDIHGFJKMNSRPO"};
    UseDictionary(Language::Swedish, GraphOf(words));

    for (const auto& list : {words, {}}) {
        WordSet found;
        std::vector<SolvedWord> moves;
        Solver::FindAllWords(ServerBoard(Language::Swedish, u"ÅLCDFGHIJKMNOPRS", {}, list), found, moves);
        EXPECT_THAT(found, testing::UnorderedElementsAreArray(words));
    }
}

TEST_F(SolverTest, OnlyABetterPathReplacesAWordAndMovesItToTheEnd)
{
    Board board = ServerBoard(Language::English, u"ATXXXXXXNOXXXXAT", {}, {"AT", "NO"});
    WordSet words;
    std::vector<SolvedWord> moves;
    // The second round searches into filled containers: equal scores must neither add nor move a
    // word.
    for (int search = 0; search < 2; ++search) {
        Solver::FindAllWords(board, words, moves);
        EXPECT_THAT(moves, ElementsAre(SolvedWord{{0, 1}, "AT", 2}, SolvedWord{{8, 9}, "NO", 2}));
    }

    // The T of the lower AT now counts double, 3 points against 2, so that path wins and AT goes
    // behind NO.
    board.bonus[15] = BoardConstants::kDoubleLetter;
    Solver::FindAllWords(board, words, moves);
    EXPECT_THAT(moves, ElementsAre(Field(&SolvedWord::Word, "NO"), SolvedWord{{14, 15}, "AT", 3}));
    EXPECT_EQ(Solver::FindAllWords(board), moves);
}

} // namespace
} // namespace Vorlex
