/*
 * Holds the dictionaries and seed lists that ship with the game against one table, a row for each
 * language. The first test counts a dictionary's words by walking its graph and looks up the
 * tutorial's words in it. The second solves a sample of the listed boards with the same
 * dictionary, so a poor dictionary can fail it as well as a poor seed.
 */
#include "game/rules/board/SeededGrid.h"
#include "game/rules/solver/GraphSearch.h"
#include "tests/game/rules/RulesFixture.h"

#include <set>

namespace Vorlex {
namespace {

struct Shipped {
    Language language;
    std::string dictionary;
    std::string seeds;
    std::size_t words;
    std::vector<std::string> tutorialWords; ///< In dictionary form.
};

const Shipped kShipped[] = {
    {Language::English, "en", "en", 118'000, {"WORD", "GAME"}},
    {Language::Norwegian, "no", "no", 733'000, {"ORD", "SPILL"}},
    {Language::Dutch, "nl-2", "nl", 313'000, {"SPEL", "WOORD"}},
    {Language::Danish, "da-2", "dk", 262'000, {"ORD", "SPIL"}},
    {Language::Swedish, "se-2", "se", 697'000, {"ORD", "SPEL"}},
    {Language::German, "de", "de", 314'000, {"WORT", "SPIEL"}},
    {Language::Spanish, "es", "es", 809'000, {"JUEGO", "PALABRA"}},
    {Language::French, "fr", "fr", 322'000, {"MOT", "JEUX"}},
    {Language::BrazilianPortuguese, "br", "br", 2'328'000, {"JOGO", "PALAVRA"}},
    {Language::Italian, "it", "it", 2'676'000, {"GIOCO", "PAROLA"}},
    {Language::Russian, "ru", "ru", 1'289'000, {"IDRA", "SLOCO"}},
    {Language::Turkish, "tr", "tr", 1'214'000, {"OYUN", "SoZCuK"}},
    {Language::Greek, "el", "el", 764'000, {"LEeG", "PAIXNIDI"}},
};

// Counts the words spelled from `list` down: a node adds one if a word ends there, plus the count
// of the list below it. `counted` keeps each result under the list's first node, so a list that
// several words share is walked once. It must come in zeroed, with an entry for each node.
std::size_t CountWords(const WordGraph& graph, WordGraph::NodeIndex list, std::vector<std::size_t>& counted)
{
    // Offset 0 means that nothing follows. List 0 is never walked, so counted[0] stays 0 and ends
    // the recursion.
    if (list == 0 || counted[list] > 0)
        return counted[list];
    std::size_t words = 0;
    for (WordGraph::NodeIndex node = list;; ++node) {
        words += (graph.isEndWord(node) ? 1 : 0) + CountWords(graph, graph.getOffset(node), counted);
        if (graph.isEndList(node))
            return counted[list] = words;
    }
}

TEST(ShippedFilesTest, EveryDictionaryIsWholeAndKnowsTheTutorialsWords)
{
    for (const Shipped& shipped : kShipped) {
        SCOPED_TRACE(shipped.dictionary);
        EXPECT_EQ(LanguageFiles::DictionaryPath(shipped.language), "Dictionaries/" + shipped.dictionary);
        const WordGraph graph = ShippedDictionary(shipped.language);

        std::vector<std::size_t> counted(graph.NodeCount());
        // Within 3 % either way: 3,540 words for the 118,000 of English.
        EXPECT_NEAR(CountWords(graph, WordGraph::kRootList, counted), shipped.words, shipped.words * 0.03);
        for (const std::string& word : shipped.tutorialWords)
            EXPECT_TRUE(graph.ContainsWord(word)) << word;
    }
}

TEST(ShippedFilesTest, EverySeedListHasAThousandBoardsOfAHundredWords)
{
    constexpr std::size_t kSampleStride = 20;
    for (const Shipped& shipped : kShipped) {
        SCOPED_TRACE(shipped.seeds);
        EXPECT_EQ(LanguageFiles::SeedsPath(shipped.language), "Seeds/" + shipped.seeds);
        const WordGraph graph = ShippedDictionary(shipped.language);
        const auto seeds = LanguageFiles::ParseSeeds(ShippedFile("Seeds/" + shipped.seeds));

        // The set drops repeats, so a seed listed twice counts once.
        EXPECT_GE(std::set(seeds.begin(), seeds.end()).size(), 1000U);
        // A thousand seeds give 50 boards, and the first poor one ends the test for the later
        // languages too.
        for (std::size_t index = 0; index < seeds.size(); index += kSampleStride)
            ASSERT_GE(SolveGrid(SeededGrid(shipped.language, seeds[index]), graph).size(), 100U) << seeds[index];
    }
}

} // namespace
} // namespace Vorlex
