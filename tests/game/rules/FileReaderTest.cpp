/*
 * Checks how dictionaries and seed lists are read from bytes, and how lookups and the solver
 * behave when those bytes are missing, cut short or damaged. Tests place made-up files in the
 * fixture's resources, call FileReader and look at the log as well as the results. A failed read
 * must lead to a message and a usable fallback, never to an invented word or an endless walk.
 */
#include "game/rules/PracticeBoard.h"
#include "game/rules/Solver.h"
#include "game/rules/board/SeededGrid.h"
#include "game/rules/solver/GraphSearch.h"
#include "tests/game/rules/RulesFixture.h"

#include <random>

namespace Vorlex {
namespace {

using FileReaderTest = RulesFixture;
using testing::ElementsAre;
using testing::StartsWith;

// The header's second number, 8, is the size of the nodes in bytes, which makes two nodes of four
// bytes. The second node is 0xC53FFFFF: the letter 0xC5, Å in Latin-1, then four flag bits, then
// the 20-bit offset 0xFFFFF.
TEST_F(FileReaderTest, ReadsTheNodesBetweenHeaderAndTrailer)
{
    storedLanguage = Board::language = Language::Danish;
    resources["Dictionaries/da-2"] = {9, 9, 9, 9, 0, 0, 0, 8, 0, 0x20, 0, 0, 0xC5, 0x3F, 0xFF, 0xFF, 9, 9, 9, 9};
    FileReader::ReadDictionary();

    EXPECT_THAT(log, ElementsAre("dawg is read"));
    EXPECT_EQ(FileReader::dawg().NodeCount(), 2U);
    EXPECT_EQ(FileReader::dawg().getOffset(1), 0xFFFFFU);
    EXPECT_TRUE(Solver::LookUpWordDawg("Å"));
    // Å's offset points far outside the two nodes, so ÅL must end there without a match. Я does
    // not exist in Latin-1, and \xC3 is the first half of a UTF-8 character. Both must simply not
    // be found.
    for (const char* word : {"", "ÅL", "A", "Я", "\xC3"})
        EXPECT_FALSE(Solver::LookUpWordDawg(word)) << word;
}

TEST_F(FileReaderTest, AnotherLanguagesDictionaryIsNeverUsed)
{
    EXPECT_FALSE(Solver::LookUpWordDawg("CAT"));
    UseDictionary(Language::English, GraphOf({"CAT"}));
    ASSERT_TRUE(Solver::LookUpWordDawg("CAT"));

    storedLanguage = Board::language = Language::German;
    resources["Dictionaries/de"] = resources["Dictionaries/en"];
    // One missing byte is enough for the read to fail. The English graph read earlier must then
    // not answer for German, neither in lookups nor in the solver.
    resources["Dictionaries/de"].pop_back();
    FileReader::ReadDictionary();

    EXPECT_THAT(log.back(), StartsWith("Error reading dictionary "));
    EXPECT_FALSE(Solver::LookUpWordDawg("CAT"));
    EXPECT_TRUE(Solver::FindAllWords(ServerBoard(Language::German, u"CATXXXXXXXXXXXXX")).empty());
}

TEST_F(FileReaderTest, ADamagedGraphInventsNoWordAndStopsEveryWalk)
{
    const Bytes whole = GraphOf({"CAT", "CATS", "CUT", "TACT"}).Nodes();
    const Board board = ServerBoard(Language::English, u"CATSUTCXXXXXXXXX");
    // Cuts the nodes after every possible byte, from none at all to one short of the whole, so
    // also in the middle of a node. Words may go missing, but none may appear that was not put in.
    for (auto end = whole.begin(); end != whole.end(); ++end) {
        for (const SolvedWord& found : SolveGrid(board, WordGraph(Bytes(whole.begin(), end))))
            EXPECT_THAT(found.Word, testing::AnyOf("CAT", "CATS", "CUT", "TACT"));
    }

    std::mt19937 random(1);
    for (int attempt = 0; attempt < 200; ++attempt) {
        Bytes noise;
        // Offsets run from 0 to 63 in a graph of 50 nodes, so some lead outside and others back to
        // earlier nodes. A walk that followed such loops without end would hang the test.
        for (int node = 0; node < 50; ++node) // Letters of the board, any flags, children inside and outside.
            AppendBigEndian(noise, "CATSU"[random() % 5] << 24 | random() % 16 << 20 | random() % 64);
        const WordGraph graph(noise);
        for (const SolvedWord& found : SolveGrid(board, graph))
            ASSERT_TRUE(graph.ContainsWord(found.Word));
    }
}

TEST_F(FileReaderTest, AGraphWithACycleIsDamagedAndNoWalkSpellsTheMissingLetter)
{
    UseDictionary(Language::English, GraphOf({"CAT", "CUT"}));
    const Bytes whole = LanguageFiles::WriteDictionary(FileReader::dawg());
    // Childless nodes lead to node 0, whose children are itself; a walk never spells its letter 0.
    EXPECT_FALSE(FileReader::dawg().ContainsPrefix(std::string("CAT\0\0", 5)));

    // In these, T's children are the list of A and U, so that CATATAT... never ends; or a list leads to itself.
    const std::pair<char, std::uint8_t> loops[] = {{'T', 3}, {'A', 3}, {'C', 1}};
    for (const auto& [letter, children] : loops) {
        Bytes looped = whole;
        for (std::size_t node = 8; node < looped.size(); node += 4) { // After the header.
            // A node is four bytes, the letter first and the offset's lowest byte last. Changing
            // that byte is enough, because the offsets in so small a graph fit in it.
            if (looped[node] == letter)
                looped[node + 3] = children;
        }
        resources["Dictionaries/en"] = looped;
        FileReader::ReadDictionary();
        EXPECT_EQ(log.back(), "Error reading dictionary The graph is out of order, and may have a cycle.") << letter;
    }
    // A refused file leaves the dictionary read before it in use.
    EXPECT_TRUE(Solver::LookUpWordDawg("CUT"));
}

// With no file present the loader throws, and the fallback seed is returned. In the file, eight
// bytes come before the count 2, and each seed is four bytes, highest first: FF FF FF FF is
// 4294967295, not -1, and 00 00 01 02 is 258.
TEST_F(FileReaderTest, SeedsAreUnsignedAndAnUnreadableListGivesTheFallback)
{
    Board::language = Language::Danish;
    EXPECT_THAT(FileReader::ReadSeeds(), ElementsAre(19088743));
    EXPECT_THAT(log, ElementsAre(StartsWith("Error reading seeds. ")));

    Bytes& file = resources["Seeds/dk"] = {9, 9, 9, 9, 9, 9, 9, 9, 0, 0, 0, 2, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 1, 2};
    EXPECT_THAT(FileReader::ReadSeeds(), ElementsAre(4294967295, 258));

    // The count now claims far more seeds than the file holds. Cutting the file to 11 bytes then
    // ends it inside the count itself. The variable refers to the stored resource, so the next
    // read sees each change.
    file[8] = 0xFF;
    EXPECT_THAT(FileReader::ReadSeeds(), ElementsAre(19088743));
    file.resize(11);
    EXPECT_THAT(FileReader::ReadSeeds(), ElementsAre(19088743));
}

// Only the stored language is set, and the board still comes out Swedish. The picker gets the
// number of seeds, 3, and returns index 2, hence seed 30. The same call also loads the dictionary,
// so ÅL is found afterwards.
TEST_F(FileReaderTest, APracticeBoardComesFromASeedOfTheStoredLanguage)
{
    storedLanguage = Language::Swedish;
    resources["Dictionaries/se-2"] = LanguageFiles::WriteDictionary(GraphOf({"ÅL"}));
    resources["Seeds/se"] = LanguageFiles::WriteSeeds(std::array{10U, 20U, 30U});
    const auto pickLast = [](int count) { return count - 1; };

    EXPECT_EQ(GeneratePracticeBoard(pickLast), SeededGrid(Language::Swedish, 30));
    EXPECT_TRUE(Solver::LookUpWordDawg("ÅL"));

    // An empty list is a valid file and is read as empty. The fallback seed then comes from
    // GeneratePracticeBoard, since there is no seed to pick.
    resources["Seeds/se"] = LanguageFiles::WriteSeeds({});
    EXPECT_TRUE(FileReader::ReadSeeds().empty());
    EXPECT_EQ(GeneratePracticeBoard(pickLast), SeededGrid(Language::Swedish, 19088743));
}

} // namespace
} // namespace Vorlex
