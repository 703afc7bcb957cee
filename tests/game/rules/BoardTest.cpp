/*
 * Pins down the board's rules: the letter bags, scoring, letter codes, checks on a server's board,
 * and the random sequence behind seeded boards. Expected values are worked out by hand or compared
 * between two ways of building the same grid. Board::language is shared static state that decides
 * how letters are shown and drawn, so tests set it, or let ServerBoard set it, before they ask.
 */
#include "game/rules/board/GridTexts.h"
#include "game/rules/board/SeededGrid.h"
#include "tests/game/rules/RulesFixture.h"

namespace Vorlex {
namespace {

using BoardTest = RulesFixture;
using Path = std::vector<int>;
using testing::Each;
using testing::ElementsAre;

// The totals stand in the order of kLanguages, one for each language. Any change to a letter's
// count changes a total, and with it the boards that seeds lead to.
TEST_F(BoardTest, LetterBagsHaveTheirSizes)
{
    std::vector<int> copies;
    for (const Language language : BoardConstants::kLanguages) {
        copies.push_back(0);
        for (const BoardConstants::Letter& letter : BoardConstants::Letters(language))
            copies.back() += letter.count;
    }
    EXPECT_THAT(copies, ElementsAre(1001, 988, 986, 987, 995, 975, 987, 966, 989, 989, 986, 986, 989));
}

// WORD is worth 4 + 1 + 1 + 2 = 8. With D on the W and W on the D tile it is (8 + 1 + 1 + 2) * 3 =
// 36, so letter bonuses come before word bonuses. Five E with a word bonus give 5 * 3 + 5 = 20, so
// the length bonus is added last and is not multiplied. An unknown kind such as ? changes nothing.
TEST_F(BoardTest, ScoresLetterBonusesThenWordBonusesThenLength)
{
    const struct {
        std::u16string_view bonuses;
        Path path;
        int score;
    } cases[] = {
        {u"", {0, 1, 2, 3}, 8},
        {u"V", {0, 1, 2, 3}, 16},
        {u"VV", {0, 1, 2, 3}, 32},
        {u"V  W", {0, 1, 2, 3}, 48},
        {u"D  W", {0, 1, 2, 3}, 36},
        {u"?  T", {0, 1, 2, 3}, 12},
        {u"", {4, 5, 6, 7, 11}, 10},
        {u"    W", {4, 5, 6, 7, 11}, 20},
        {u"", {0, 1, 2, 3, 7, 6, 5, 4, 8, 9, 10, 11, 15, 14, 13, 12}, 20 + 60},
    };
    for (const auto& [bonuses, path, score] : cases)
        EXPECT_EQ(ServerBoard(Language::English, u"WORDEEEEEEEEEEEE", bonuses).TotalScoreForSequence(path), score);
}

// Each of these letters is stored as a single ASCII code, Å as [ and Ø as /, for example, and
// turned back when a word is spelled. Æ, Ø and Ü score 0 on a Swedish board but are still accepted
// and shown.
TEST_F(BoardTest, NordicLettersHaveCodesOfTheirOwn)
{
    const Board board = ServerBoard(Language::Swedish, u"ÅÄÖÆØ(LAAAAAAAAA");
    const Path path{0, 1, 2, 3, 4, 5, 6};

    EXPECT_EQ(std::u16string_view(board.tiles.data(), 7), u"[\\])/(L");
    EXPECT_THAT(std::span(board.points).first(7), ElementsAre(4, 4, 4, 0, 0, 0, 2));
    EXPECT_EQ(board.WordForSequence(path), "ÅÄÖÆØÜL");
    EXPECT_EQ(board.GetWordWithoutSpecialCharacters(path), "ÅÄÖÆØÜL");
}

// The tiles hold Latin codes, and only the display form is Cyrillic, so I, D, R, A and h read
// ИГРАЯ. Q has no letter there: it vanishes from the shown word and scores 0, but stays in the
// form used for lookups. TileLetterAt follows the current Board::language.
TEST_F(BoardTest, OtherAlphabetsAreShownButLookedUpByCode)
{
    const Board board = ServerBoard(Language::Russian, u"IDRAhQAAAAAAAAAA");
    const Path path{0, 1, 2, 3, 4, 5};

    EXPECT_EQ(board.WordForSequence(path), "ИГРАЯ");
    EXPECT_EQ(board.GetWordWithoutSpecialCharacters(path), "IDRAhQ");
    EXPECT_EQ(board.points[5], 0);
    EXPECT_EQ(Board::TileLetterAt(u'h'), "Я");
    Board::language = Language::Turkish;
    EXPECT_EQ(Board::TileLetterAt(u'i'), "İ");
}

// GenerateBoard returns true when it refuses. No letters, 15 letters, an empty letter and a
// language outside 0 to 12 are all refused before the grid, the words or the shared language are
// touched.
TEST_F(BoardTest, RefusesAnUnusableServerBoardAndChangesNothing)
{
    const std::vector<std::string> letters = Texts(u"ABCDEFGHIJKLMNOP");
    const std::vector<std::string> words{"FAB"};
    std::vector<std::string> withGap = letters;
    withGap[15].clear();

    Board board;
    EXPECT_TRUE(board.GenerateBoard(4, {}, {}, words));
    EXPECT_TRUE(board.GenerateBoard(4, {}, std::span(letters).first(15), words));
    EXPECT_TRUE(board.GenerateBoard(4, {}, withGap, words));
    EXPECT_TRUE(board.GenerateBoard(13, {}, letters, words));
    EXPECT_TRUE(board.GenerateBoard(-1, {}, letters, words));
    EXPECT_EQ(board, Grid{});
    EXPECT_TRUE(board.words.empty());
    EXPECT_EQ(Board::language, Language::English);

    // Bonuses may be fewer than the tiles, and an empty text means a plain tile, though an empty
    // letter is refused. The T triples B, which gives 1 + 4 * 3 + 4 = 17.
    EXPECT_FALSE(board.GenerateBoard(0, std::vector<std::string>{"", "T"}, letters, words));
    EXPECT_EQ(board.TotalScoreForSequence(Path{0, 1, 2}), 1 + 12 + 4);
}

// Index 0 takes the first letter left and the first tile still free, so the letters are all A and
// the bonuses line up from tile 0.
TEST_F(BoardTest, AGeneratorOfZerosDrawsTheFrontOfEachBag)
{
    Grid grid;
    DrawLetters(grid, Language::English, [] { return 0; });
    DrawBonusTiles(grid, 2, [] { return 0; });

    EXPECT_THAT(grid.tiles, Each(u'A'));
    EXPECT_THAT(grid.points, Each(1));
    EXPECT_EQ(std::u16string_view(grid.bonus.data(), grid.bonus.size()), u"DTTVVW          ");
}

// Each B taken shortens the run of B by one, so the same index, 82, reaches C on the sixteenth
// draw. Without removal, all sixteen tiles would be B.
TEST_F(BoardTest, ADrawnLetterLeavesTheBag)
{
    Grid grid;
    DrawLetters(grid, Language::English, [] { return 82; });

    EXPECT_EQ(grid.DisplayWord(Language::English, Path{0, 14, 15}), "BBC");
}

// The shift by 33 leaves 31 bits, which fit a non-negative int. Seed sets shared state, so the
// three calls must follow it in this order.
TEST_F(BoardTest, TheGeneratorGivesTheSameSequenceEverywhere)
{
    // The top 31 bits of SplitMix64's published values for the seed 0.
    Board::Seed(0);
    EXPECT_EQ(Board::NextRandom(), 0xE220A8397B1DCDAFULL >> 33);
    EXPECT_EQ(Board::NextRandom(), 0x6E789E6AA1B965F4ULL >> 33);
    EXPECT_EQ(Board::NextRandom(), 0x06C45D188009454FULL >> 33);
}

TEST_F(BoardTest, ASeedMeansOneBoardOnTheDeviceOnTheServerAndBetweenThem)
{
    for (const Language language : BoardConstants::kLanguages) {
        // GenerateLettersUsingSeed takes no language and uses this shared one, so it has to be set
        // before the boards are compared.
        Board::language = language;
        for (std::int64_t seed = -5; seed < 50; ++seed) {
            const Grid grid = SeededGrid(language, seed);
            Board board;
            board.GenerateLettersUsingSeed(seed, true, seed);
            ASSERT_EQ(board, grid);
            ASSERT_EQ(GridFromTexts(language, LetterTexts(grid), BonusTexts(grid)), grid);
        }
    }
    // Seeds wrap at 4294967295, not at 4294967296: that value gives the board of seed 0, while the
    // one below it still has a board of its own.
    EXPECT_EQ(SeededGrid(Language::English, 4294967295), SeededGrid(Language::English, 0));
    EXPECT_NE(SeededGrid(Language::English, 4294967294), SeededGrid(Language::English, 0));
}

// Inside the block the scope supplies resources, the stored language 5, which is German, and a
// translator that puts keys in angle brackets. When it ends, all three must be gone. Index 13 is
// past the last language and falls back to English.
TEST(RulesScopeTest, LeavesNothingBehindForTheNextApp)
{
    {
        const RulesScope scope({.loadResource = ShippedFile, .storedLanguage = [] { return 5; }},
                               [](std::string_view key) { return "<" + std::string(key) + ">"; });
        FileReader::ReadDictionary();
        EXPECT_TRUE(FileReader::dawg().ContainsWord("WORT"));
        EXPECT_EQ(BoardConstants::GetLanguageStringForIndex(8), "<Portuguese (BR)>");
        EXPECT_EQ(BoardConstants::GetLanguageStringForIndex(13), "<English>");
    }
    EXPECT_EQ(Board::language, Language::English);
    EXPECT_EQ(BoardConstants::GetLanguageStringForIndex(5), "German");
    // A dictionary serves only its own language, so German is set again. Otherwise, the empty
    // graph could merely mean that another language was asked for.
    Board::language = Language::German;
    EXPECT_EQ(FileReader::dawg().NodeCount(), 0U);
}

} // namespace
} // namespace Vorlex
