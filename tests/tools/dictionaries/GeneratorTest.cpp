/*
 * Runs the dictionary tools on inputs small enough to check by hand: folding words into tile
 * bytes, expanding suffix rules, building and writing the shared graph, and picking board seeds.
 * Tests that build a graph pass their words through SortWords first, because BuildGraph groups
 * neighbouring words and would split unsorted ones.
 */
#include "game/rules/Encoding.h"
#include "game/rules/dictionary/LanguageFiles.h"
#include "tools/dictionaries/GraphBuilder.h"
#include "tools/dictionaries/LetterFolding.h"
#include "tools/dictionaries/SeedSelection.h"
#include "tools/dictionaries/SuffixRules.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <sstream>

namespace Vorlex::Dictionaries {
namespace {

using enum BoardConstants::Language;
using testing::ElementsAre;

std::vector<std::string> Expand(const std::string& affixFile, std::initializer_list<std::string_view> entries)
{
    std::istringstream stream(affixFile);
    const SuffixRules rules(stream);
    std::vector<std::string> words;
    for (const std::string_view entry : entries)
        rules.Expand(entry, [&](std::string_view word) { words.emplace_back(word); });
    return words;
}

TEST(LetterFoldingTest, SpellsWordsWithTheTilesOfTheirLanguage)
{
    // GmbH is dropped for its last H, since German folding lowers only a first capital. The word
    // responsibilities fills all 16 tiles, while misunderstandings needs 17.
    const struct {
        BoardConstants::Language language;
        std::string_view word;
        std::string_view folded; ///< Empty when the word is dropped.
    } cases[] = {
        {English, "café", "CAFE"},
        {English, "Paris", ""},
        {English, "cat's", ""},
        {English, "mph", ""},
        {English, "a", ""},
        {English, "responsibilities", "RESPONSIBILITIES"},
        {English, "misunderstandings", ""},
        {French, "cœur", "COEUR"},
        {Spanish, "año", "ANO"},
        {German, "Größe", "GROESSE"},
        {German, "Übel", "UEBEL"},
        {German, "GmbH", ""},
        {Norwegian, "blåbär", "BLÅBÆR"},
        {Norwegian, "pizza", ""},
        {Swedish, "smør", "SMÖR"},
        {Turkish, "ışıği", "IsIgi"},
        {Turkish, "millî", "MiLLi"},
        {Russian, "ёмкий", "FMKIJ"},
        {Russian, "ok", ""},
        {Greek, "λέξης", "LEeGS"},
    };
    for (const auto& [language, word, expected] : cases) {
        // A dropped word becomes all zeros, so cutting it at the first zero gives the empty string
        // that the table expects.
        const FoldedWord folded = LetterFolding(language).Fold(word).value_or(FoldedWord{});
        EXPECT_EQ(Encoding::FromLatin1(std::string(folded.begin(), std::ranges::find(folded, 0))), expected) << word;
    }
}

TEST(SuffixRulesTest, GivesOnlyFormsThatMayStandAlone)
{
    // Rule A turns gata into gator and gatas, but blåa only into blåas, as [^å]a rejects it. Forms
    // of the third rule, such as gate, carry Z and are left out. As rot needs a suffix, only rots
    // remains.
    const std::string affixes = "FORBIDDENWORD %\nNEEDAFFIX ¤\nONLYINCOMPOUND Z\n"
                                "SFX A Y 3\nSFX A a or [^å]a\nSFX A 0 s .\nSFX A a e/Z a\n";
    EXPECT_THAT(Expand(affixes, {"gata/A", "blåa/A", "fel/%A", "del/ZA", "rot/¤A"}),
                ElementsAre("gata", "gator", "gatas", "blåa", "blåas", "rots"));
    // With numeric flags, 12,2 names rules 12 and 2, so evi from rule 1 must not appear.
    EXPECT_THAT(Expand("FLAG num\nSFX 1 0 i .\nSFX 12 0 ler .\nSFX 2 0 de .\n", {"ev/12,2"}),
                ElementsAre("ev", "evler", "evde"));
}

TEST(GraphBuilderTest, PutsTheRootListFirstAndSharesEqualEndings)
{
    std::vector<FoldedWord> words{{'T', 'O'}, {'G', 'O'}, {'T', 'O'}, {'T'}};
    SortWords(words);
    // Node 3 is the O that ends both GO and TO, so G and T each hold 3 in their last byte. T is a
    // word itself and adds 0x10 to the 0x20 that ends its list.
    EXPECT_EQ(BuildGraph(words).Nodes(), (Bytes{0, 0x20, 0, 0, 'G', 0, 0, 3, 'T', 0x30, 0, 3, 'O', 0x30, 0, 0}));
}

TEST(GraphBuilderTest, RefusesMoreNodesThanAChildIndexCanName)
{
    std::mt19937 random(1);
    std::vector<FoldedWord> words(100'000);
    // Letters run from 1 to 255, as a zero would end the word early. Long random endings seldom
    // match, so sharing saves too few nodes.
    for (FoldedWord& word : words)
        std::ranges::generate(word, [&] { return 1 + random() % 255; });
    SortWords(words);
    EXPECT_THROW(std::ignore = BuildGraph(words), std::length_error);
}

TEST(GraphBuilderTest, WritesAGraphOnlyWithoutACycle)
{
    std::vector<FoldedWord> words{{'T', 'O'}, {'T', 'O', 'T'}, {'O'}};
    SortWords(words);
    const WordGraph graph = BuildGraph(words);
    EXPECT_TRUE(graph.IsInFileOrder()); // Childless nodes lead to node 0, which leads to itself without a letter.
    EXPECT_EQ(LanguageFiles::WriteDictionary(graph).size(), 8 + graph.Nodes().size());

    // O's children are the root list again, so that TOTOTO... never ends.
    Bytes looped = graph.Nodes();
    for (std::size_t node = 0; node < graph.NodeCount(); ++node) {
        // A node takes four bytes, the letter first and the low byte of the child index last.
        if (looped[node * 4] == 'O')
            looped[node * 4 + 3] = WordGraph::kRootList;
    }
    EXPECT_THROW(std::ignore = LanguageFiles::WriteDictionary(WordGraph(looped)), std::invalid_argument);
}

TEST(SeedSelectionTest, GivesUpOnADictionaryWithoutWords)
{
    // An empty graph gives no board its 100 words, so the try limit must end the search.
    EXPECT_THROW(std::ignore = SelectSeeds(English, WordGraph(), 2), std::runtime_error);
}

} // namespace
} // namespace Vorlex::Dictionaries
