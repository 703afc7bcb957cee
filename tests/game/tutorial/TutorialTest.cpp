/*
 * Plays the tutorial through its screen, from the first instruction over two set words to free
 * play and the results. Each step begins with an instruction, and the board takes tiles once that
 * has faded or been tapped away, so the tests wait for the popup before they tap or trace. A
 * cursor demonstrates the word if the player is slow. The other tests cover the boards of each
 * language and leaving by the skip button.
 */
#include "connector/environment/FilePersistantManager.h"
#include "framework/localization/LocalizationManager.h"
#include "game/rules/Board.h"
#include "game/tutorial/TutorialViewController.h"
#include "platform/engine/controls/Label.h"
#include "tests/game/RoundTest.h"

namespace Vorlex {
namespace {

using namespace std::chrono_literals;
using TessaroConnector::FilePersistantManager;
using State = TutorialViewController::TutorialState;

TEST(TutorialBoards, EveryLanguageSpellsItsTwoWordsAlongNeighbouringTiles)
{
    for (const BoardConstants::Language language : BoardConstants::kLanguages) {
        const TutorialBoard& board = TutorialBoards::ForLanguage(int(language));
        // The ids are positions in the grid, so the word is read back from the tiles themselves
        // and each step of its path must be one that a finger can take.
        for (const auto& [word, ids] :
             {std::pair{board.firstWord, board.firstWordIDs}, {board.secondWord, board.secondWordIDs}}) {
            EXPECT_EQ(board.grid.DisplayWord(language, ids), word) << BoardConstants::NameOf(language);
            for (std::size_t i = 1; i < ids.size(); ++i)
                EXPECT_TRUE(AreNeighbours(ids[i - 1], ids[i])) << word;
        }
    }
    // Indexes without a board give the very object of index 0, hence the comparison of addresses.
    // 13 is the first index past the end, as 12 still has its own entry below.
    for (const int outside : {-1, 13, 99})
        EXPECT_EQ(&TutorialBoards::ForLanguage(outside), &TutorialBoards::ForLanguage(0));
    EXPECT_EQ(TutorialBoards::ForLanguage(6).firstWordIDs.size(), 5);
    EXPECT_EQ(TutorialBoards::ForLanguage(12).secondWordIDs.size(), 8);
}

/// The English board: W O R D / C A S E / M G I Z / T E B P; the words WORD and GAME.
class TutorialRound : public Testing::RoundTest {
protected:
    // The mode is set before the screen opens. A test may have launched already to prepare the
    // record or the language, so launching again must leave those alone. Take the returned
    // reference anew after each opening.
    TutorialViewController& Open()
    {
        Launch();
        AbstractGameController::SetCurrentGameMode(AbstractGameController::GameMode::Tutorial);
        TutorialViewController::Open();
        EXPECT_TRUE(Reaches("TutorialGameView"));
        return TutorialViewController::Get();
    }

    /// Also lets the instruction fade.
    void TapBesideTheBoard()
    {
        // This point must stay clear of the tiles, or the touch would start a chain.
        TouchDown({320, 300});
        TouchUp();
        Wait(0.1s);
    }

    bool CursorShows() { return Find("TutorialCursor")->isVisible(); }
};

TEST_F(TutorialRound, TheFirstInstructionIsTimedFromTheStartOfTheScreensSlide)
{
    Launch();
    AbstractGameController::SetCurrentGameMode(AbstractGameController::GameMode::Tutorial);
    // Read before the screen opens, so that the slide falls within the measured time.
    const Engine::Seconds opened = Engine::Clock::Time();
    TutorialViewController::Open();
    ASSERT_TRUE(Eventually([] { return TutorialViewController::Get().IsPopupVisible(); }));
    // Two seconds, the slide included; counted from its end, they would take 0.3 s more.
    const Engine::Seconds waited = Engine::Clock::Time() - opened;
    // The slack lets a sum of time steps that lands a hair under 2 s pass.
    EXPECT_GE(waited, 2s - Engine::kRoundingSlack);
    EXPECT_LT(waited, 2.1s);
}

TEST_F(TutorialRound, AWrongWordOrATapWhileTheBoardRestsNeverStallsTheLesson)
{
    TutorialViewController& tutorial = Open();
    Wait(1s);
    TraceTiles(kWord); // the board takes no tiles before the instruction
    TapBesideTheBoard();
    ASSERT_TRUE(Eventually([&] { return tutorial.IsPopupVisible(); }));
    // Long enough for the instruction to fade by itself and the demonstration to begin. That the
    // step is still the first word shows that the early trace was not taken.
    Wait(8.5s);
    EXPECT_TRUE(CursorShows());
    EXPECT_EQ(tutorial.State(), State::FirstWord);

    (void)sounds.Take();
    // The tiles are neighbours, but the step accepts its own word alone. The refusal sounds and
    // hides the cursor, which is back about a second later; the record counts no mistake during
    // the lesson.
    TraceTiles({2, 1, 0}); // ROW
    EXPECT_EQ(sounds.Take().split(' ').back(), "error");
    EXPECT_FALSE(CursorShows());
    Wait(1.1s);
    EXPECT_TRUE(CursorShows());
    EXPECT_EQ(tutorial.State(), State::FirstWord);
    EXPECT_EQ(Record().numberOfWrongWords, 0);

    TraceTiles(kWord);
    EXPECT_EQ(tutorial.State(), State::SecondWord);
    EXPECT_EQ(TextOf("TutorialScore"), "8");
}

TEST_F(TutorialRound, AnInstructionClosedByATapStillLeavesItsStepADemonstration)
{
    TutorialViewController& tutorial = Open();
    // The second path spells GAME on the English board: G at 9, A at 5, M at 8, E at 13.
    for (const auto& [word, step] : {std::pair{kWord, State::FirstWord}, {Path{9, 5, 8, 13}, State::SecondWord}}) {
        SCOPED_TRACE(int(step));
        ASSERT_TRUE(Eventually([&] { return tutorial.IsPopupVisible(); }));
        Wait(1s);
        TapBesideTheBoard();
        EXPECT_FALSE(tutorial.IsPopupVisible());
        EXPECT_EQ(Find("TutorialInstruction")->opacity(), 0);
        // As after an instruction that fades by itself: 2 s, and the cursor's own second.
        Wait(2.7s);
        // The tap's own 0.1 s counts too: 2.8 s after it the cursor is still hidden, at 3.2 s it
        // shows, which brackets the 3 s.
        EXPECT_FALSE(CursorShows());
        Wait(0.4s);
        EXPECT_TRUE(CursorShows());
        EXPECT_EQ(tutorial.State(), step);
        // The right word leads to the next step, whose instruction the next turn awaits.
        TraceTiles(word);
    }

    // Free play needs no demonstration: the tap starts the clock.
    ASSERT_EQ(tutorial.State(), State::FreePlay);
    ASSERT_TRUE(Eventually([&] { return tutorial.IsPopupVisible(); }));
    TapBesideTheBoard();
    EXPECT_TRUE(Find<TimeController>("TutorialGameView")->isTimeRunning);
    // Well past the 3 s after which a lesson step would have shown its cursor.
    Wait(10s);
    EXPECT_FALSE(CursorShows());
}

TEST_F(TutorialRound, FreePlayCountsOnTheLabelAndEndsInTheResults)
{
    // A round before leaves its record behind, which the tutorial must not send again.
    Launch();
    Record().totalScore = 500;
    Record().listMoves.push_back({.Sequence = {1, 2}, .Word = "OR", .TotalScore = 500});
    TutorialViewController& tutorial = Open();
    ASSERT_TRUE(Eventually([&] { return tutorial.IsPopupVisible(); }));
    // The first instruction is left to fade and the second is tapped away; after either the board
    // must take the word.
    Wait(6s);
    TraceTiles(kWord);
    ASSERT_TRUE(Eventually([&] { return tutorial.IsPopupVisible(); }));
    TapBesideTheBoard();
    TraceTiles({9, 5, 8, 13});
    ASSERT_EQ(tutorial.State(), State::FreePlay);
    // WORD and GAME alone: the move planted above is gone.
    EXPECT_EQ(Record().listMoves.size(), 2);
    // The clock stands still until the instruction for free play is closed.
    EXPECT_FALSE(Find<TimeController>("TutorialGameView")->isTimeRunning);

    ASSERT_TRUE(Eventually([&] { return tutorial.IsPopupVisible(); }));
    TapBesideTheBoard();
    EXPECT_TRUE(Find<TimeController>("TutorialGameView")->isTimeRunning);
    const int before = Record().totalScore;
    TraceWords(2);
    // The two words of the lesson count along with the two traced here.
    EXPECT_EQ(Record().numberOfRightWords, 4);
    EXPECT_GT(Record().totalScore, before);
    EXPECT_EQ(TextOf("TutorialScore"), Framewell::LocalizationManager::Integer(Record().totalScore));
    // In free play, unlike in the lesson, a wrong word goes into the record.
    TraceTiles({11, 15, 14}); // ZPB
    EXPECT_EQ(Record().numberOfWrongWords, 1);

    WaitForTimeOut();
    EXPECT_TRUE(Reaches("GameOverView"));
    EXPECT_EQ(Record().numberOfRightWords, 4);
}

TEST_F(TutorialRound, SkippingStopsClockAndBoardAndOpensNewGameOnce)
{
    TutorialViewController& tutorial = Open();
    ASSERT_TRUE(Eventually([&] { return tutorial.IsPopupVisible(); }));
    Wait(6s);
    TraceTiles(kWord);
    Wait(6s);
    TraceTiles({9, 5, 8, 13});
    ASSERT_TRUE(Eventually([&] { return tutorial.IsPopupVisible(); }));
    TapBesideTheBoard();
    ASSERT_TRUE(Find<TimeController>("TutorialGameView")->isTimeRunning);

    Tap("SkipTutorial");
    EXPECT_FALSE(Find<TimeController>("TutorialGameView")->isTimeRunning);
    // CASE lies on neighbouring tiles, yet the count stays at the lesson's two words because the
    // skip has closed the board.
    TraceTiles({4, 5, 6, 7});
    EXPECT_EQ(Record().numberOfRightWords, 2);
    EXPECT_TRUE(FilePersistantManager::IsTutorialPlayed());
    EXPECT_TRUE(Reaches("NewGameView"));
    // Gives a clock or a delayed step that outlived the skip the time to bring up another screen.
    Wait(70s);
    EXPECT_EQ(TopScreen(), "NewGameView");
}

TEST_F(TutorialRound, ATapAfterASkipDuringTheInstructionLeavesTheDroppedTilesAlone)
{
    TutorialViewController& tutorial = Open();
    ASSERT_TRUE(Eventually([&] { return tutorial.IsPopupVisible(); }));
    // Skipped with the instruction still up, so the later tap meets a popup that was never closed
    // and a board without tiles.
    Tap("SkipTutorial");
    Wait(2.4s); // the tiles have fallen and are gone
    Tap("SkipTutorial");
    EXPECT_TRUE(Reaches("NewGameView"));
}

TEST_F(TutorialRound, EveryLanguagesLessonLeadsToFreePlayOnItsOwnDictionary)
{
    Launch();
    // Copies the board's ids into the path type that TraceTiles() takes.
    const auto trace = [this](TilePath ids) { TraceTiles({ids.begin(), ids.end()}); };
    for (const BoardConstants::Language language : BoardConstants::kLanguages) {
        // Must come before Open(): the word ids below are asked for without a language and have to
        // match the board on show.
        FilePersistantManager::SetLanguage(int(language));
        TutorialViewController& tutorial = Open();
        ASSERT_TRUE(Eventually([&] { return tutorial.IsPopupVisible(); }));
        TapBesideTheBoard();
        trace(TutorialBoards::firstWordIDs());
        ASSERT_TRUE(Eventually([&] { return tutorial.IsPopupVisible(); }));
        TapBesideTheBoard();
        trace(TutorialBoards::secondWordIDs());
        ASSERT_TRUE(Eventually([&] { return tutorial.IsPopupVisible(); }));
        TapBesideTheBoard();
        TraceWords(1);
        EXPECT_EQ(tutorial.State(), State::FreePlay) << BoardConstants::NameOf(language);
        // Two words of the lesson and one found in free play with the language's own dictionary.
        EXPECT_EQ(Record().numberOfRightWords, 3) << BoardConstants::NameOf(language);

        // Leaves the tutorial, so that the next language opens it afresh.
        Tap("SkipTutorial");
        ASSERT_TRUE(Reaches("NewGameView"));
    }
}

} // namespace
} // namespace Vorlex
