/*
 * Plays rounds through the running app by touches, button taps and waits, then compares the
 * round's record with what the screen, sounds and preferences show. A test opens a round, traces
 * paths over the tiles, lets time pass with Wait and reads Record(), so the order of traces and
 * waits is part of what is checked. Whatever shapes a round, such as its language, boosters,
 * device profile or server game, is set before the round opens.
 */
#include "connector/environment/FilePersistantManager.h"
#include "framework/popups/AlertViewData.h"
#include "game/board/BoardInputController.h"
#include "game/boosters/Boosters.h"
#include "gameserver/model/games/Game.h"
#include "home/summary/ClassicGameSummaryController.h"
#include "platform/engine/scene/Transform.h"
#include "teams/games/TeamHelpBooster.h"
#include "tests/game/RoundTest.h"

#include <algorithm>

namespace Vorlex {
namespace {

using namespace std::chrono_literals;
class GameControllerTest : public Testing::RoundTest {
protected:
    // Asks the board's own input component, so the answer follows the hit areas that a real touch
    // would meet. Tests assert it before tapping a button that lies above the board: if no tile
    // were under the button, a tap leaking through would leave no trace and the test would pass
    // without proving anything.
    [[nodiscard]] bool IsOverATile(QPointF point)
    {
        return Engine::GetComponent<BoardInputController>(BoardOnScreen().Item())->GetTileFromPoint(point);
    }
};

// Four traces give three counted ones: the second kWord is a repeat and adds neither a right nor a
// wrong word, {3, 2, 1} is the wrong one, and kWord and kCase score 12 + 14 = 26.
TEST_F(GameControllerTest, RightWrongAndRepeatedWordsAreCountedAsSuch)
{
    StartRound(GameMode::NormalGame);
    Wait(15s);
    TraceTiles(kWord);
    TraceTiles(kWord);
    TraceTiles({3, 2, 1});
    TraceTiles(kCase);

    EXPECT_EQ(Record().numberOfRightWords, 2);
    EXPECT_EQ(Record().numberOfWrongWords, 1);
    EXPECT_EQ(Record().totalScore, 12 + 14);
    EXPECT_EQ(TextOf("HeaderTitle"), "26");
    // The first move is stamped with the time since the round began: 15 s of waiting plus the
    // short trace itself, accepted from 15032 to 15100 ms.
    EXPECT_NEAR(Record().listMoves.front().TimeOffset, 15066, 34);
    EXPECT_EQ(Desktop().preferences.GetInt(GameController::RoundCountKey()), 1);
    EXPECT_FALSE(Sees("HeaderPracticeDone"));

    // Back must not leave a running round, so the same screen is still on top a second later.
    PressBack();
    Wait(1s);
    EXPECT_EQ(TopScreen(), "GameView");

    // The finger stays down after the last tile, so the screenshot shows a trace in progress.
    const auto points = TilePoints({0, 1, 5, 10, 11});
    TouchDown(points.front());
    for (const QPointF& point : points) {
        TouchMove(point);
        Wait(0.08s);
    }
    Screenshot("round");
}

// Experience is booked when a word is traced, not while the clock runs: after five idle seconds
// the total is still 0, and it reads 3 only once two more words are in. After ten further seconds
// the next word brings it to 3 + 5 + 2 = 10.
TEST_F(GameControllerTest, SlotExperienceComesWithTheNextWord)
{
    StartRound(GameMode::NormalGame);
    TraceTiles(kWord);
    Wait(5s);
    EXPECT_EQ(Record().xpGained.Value(), 0);

    TraceTiles(kRed);
    TraceTiles(kCase);
    EXPECT_EQ(Record().xpGained.Value(), 3);
    Wait(10s);
    TraceTiles(kWorsed);
    EXPECT_EQ(Record().xpGained.Value(), 3 + 5 + 2);
    Wait(5s);
    EXPECT_TRUE(Sees("HeaderInk"));
    EXPECT_EQ(Engine::GetComponentInChildren<Engine::Label>(Find("HeaderInk"))->Text(), "1");
}

// Time runs out with the finger still on the second tile. The held word is submitted then, and the
// late TouchUp must add nothing, so the score stays 2 and no wrong word appears.
TEST_F(GameControllerTest, AWordHeldAtTimeOutStillScoresOnce)
{
    StartRound(GameMode::NormalGame);
    const auto points = TilePoints(kOr);
    TouchDown(points[0]);
    TouchMove(points[1]);
    WaitForTimeOut();
    TouchUp();

    EXPECT_EQ(Record().totalScore, 2);
    EXPECT_EQ(Record().numberOfWrongWords, 0);
    EXPECT_EQ(Record().allWords.size(), 9);
    EXPECT_EQ(Record().GetLongestPossibleWordLength(), 6);
    EXPECT_TRUE(sounds.Take().endsWith("correct1 end"));
    Wait(0.7s);
    Screenshot("round-end");
}

// The fifth word is traced after Done and must not count, which leaves 3 + 1 = 4. The board holds
// more than four words, so the count does not stop at 4 for want of words. Practice also leaves
// the round counter at 0, whereas a normal round raises it.
TEST_F(GameControllerTest, PracticeEarnsNoExperienceAndNothingScoresAfterDone)
{
    StartRound(GameMode::PracticeMode);
    TraceWords(3);
    Wait(6s);
    TraceWords(1);
    Screenshot("round-practice");
    Tap("HeaderPracticeDone");
    TraceWords(1);

    EXPECT_EQ(Record().numberOfRightWords, 4);
    EXPECT_EQ(Record().numberOfWrongWords, 0);
    EXPECT_EQ(Record().xpGained.Value(), 0);
    EXPECT_GT(Record().allWords.size(), 4);
    EXPECT_EQ(Desktop().preferences.GetInt(GameController::RoundCountKey()), 0);
}

TEST_F(GameControllerTest, EveryLanguageCanBePlayed)
{
    Launch();
    for (const BoardConstants::Language language : BoardConstants::kLanguages) {
        // The language has to be stored before the round opens, since the round takes it over into
        // Board::language.
        TessaroConnector::FilePersistantManager::SetLanguage(int(language));
        OpenRound(GameMode::PracticeMode);
        TraceWords(3);
        EXPECT_EQ(Board::language, language);
        EXPECT_EQ(Record().numberOfRightWords, 3) << BoardConstants::NameOf(language);
        Screenshot(QString("round-language-%1").arg(int(language)));
        // Leaving the round and waiting lets the next language open a round of its own instead of
        // stacking it on this one.
        Framewell::NavigationManager::Instance()->Pop();
        Wait(1s);
    }
}

// Both boosters are added once, before two rounds. The first round uses them up: 1:20 is the usual
// 1:00 plus 20 s, and one plain tile has become a second triple word. The second round is back to
// 1:00 and one triple word.
TEST_F(GameControllerTest, BoostersApplyToOneRound)
{
    Launch();
    GameController::AddBooster(std::make_shared<TimeBooster>(20s));
    GameController::AddBooster(std::make_shared<BonusBooster>());
    for (const auto& [clock, tripleWords] : {std::pair{"1:20", 2}, {"1:00", 1}}) {
        OpenRound(GameMode::TournamentMode);
        EXPECT_TRUE(Sees(clock));
        EXPECT_EQ(std::ranges::count(Record().board->bonus, BoardConstants::kTripleWord), tripleWords);
        // Plain and triple word tiles make 11 together in both rounds, 9 + 2 and then 10 + 1, so
        // the extra triple word replaces a plain tile and the other five bonus tiles stay.
        EXPECT_EQ(std::ranges::count(Record().board->bonus, BoardConstants::kPlainTile), 11 - tripleWords);
        Framewell::NavigationManager::Instance()->Pop();
        Wait(1s);
    }
}

// The player's two words are IDRA and HSCO, the latter by a drag from tile 12 to tile 15 along the
// bottom row that is still held at time out. The teammate then plays IDRA, shown in Cyrillic as
// ИГРА. It was found already, so it sounds as a repeat and changes neither count.
TEST_F(GameControllerTest, TheTeammatePlaysInDisplayFormAfterTheHeldTrace)
{
    // Every pick but that of the board's last word is possible, so the teammate can only play the first.
    const auto game = ServerGame();
    game->language = int(BoardConstants::Language::Russian);
    game->rounds[0]->board->board = {"I", "D", "R", "A", "L", "K", "E", "U", "A", "O", "L", "T", "H", "S", "C", "O"};
    game->rounds[0]->board->words = {"IDRA", "HSCO"};
    const auto help = std::make_shared<TeamHelpBooster>();
    help->selectedTeamMember.memberStatistics.accuracy = 1;
    Launch();
    GameController::AddBooster(help);
    StartRound(GameMode::TeamPlayMode, game);

    TraceTiles(kWord);
    const auto held = TilePoints({12, 15});
    TouchDown(held[0]);
    TouchMove(held[1]);
    WaitForTimeOut();
    EXPECT_EQ(TextOf("TracedWord"), "ИГРА");
    (void)sounds.Take();

    QString heard;
    // The sounds are gathered over many polls, so the repeats heard before the closing "end" are
    // still there to be counted afterwards.
    EXPECT_TRUE(Eventually([&] { return (heard += sounds.Take()).endsWith("end"); }));
    EXPECT_GE(heard.count("repeat"), 5);
    EXPECT_EQ(Record().numberOfRightWords, 2);
    EXPECT_EQ(Record().numberOfWrongWords, 0);
}

// With the permission granted, a call pauses the round at once. The clock counts down, and its
// value from before the ring must still stand after 30 s of ringing, 30 s of pause and the tap on
// Resume.
TEST_F(GameControllerTest, APhoneCallHidesTheBoardAndCostsNoTime)
{
    Desktop().permissions.granted.insert(Platform::DesktopPhoneState::kPermission);
    StartRound(GameMode::NormalGame);
    Wait(2s);
    const Engine::Seconds before = TimeController::GetTime();
    Desktop().phone.Ring();
    Wait(30s);
    // The sheet's button lies over the board, which must not take the tap as a trace.
    ASSERT_TRUE(IsOverATile(Engine::LocalToWorld(FindInView("Hang up"), {})));
    Tap("Hang up");
    Wait(30s);
    EXPECT_FALSE(Sees("Board"));
    EXPECT_TRUE(Sees("PauseView"));
    Screenshot("round-paused");

    Tap("Resume");
    EXPECT_EQ(TimeController::GetTime(), before);
    Wait(1.25s);
    // Only about 1 s of the 1.25 s is used up, so the clock starts again roughly a quarter of a
    // second after Resume.
    EXPECT_NEAR((before - TimeController::GetTime()).count(), 1, 0.05);
    EXPECT_EQ(TextOf("TracedWord"), "");
    TraceTiles(kWord);
    EXPECT_EQ(Record().numberOfRightWords, 1);
    EXPECT_EQ(Record().numberOfWrongWords, 0);
}

TEST_F(GameControllerTest, TheTapsThatCloseASheetOrAPopupOverTheBoardNeverReachIt)
{
    // Without the permission to see the call the round goes on under the sheet.
    StartRound(GameMode::NormalGame);
    Desktop().phone.Ring();
    ASSERT_TRUE(EventuallySees("Hang up"));
    ASSERT_TRUE(IsOverATile(Engine::LocalToWorld(FindInView("Hang up"), {})));
    // The first tap closes the sheet, so the second one may land on the bare board. It must start
    // no trace, which the empty TracedWord and the zero wrong words below confirm.
    DoubleTap("Hang up");

    GameController::Get().View()->ShowPopup(Framewell::SingleButtonAlertData("Title", "Body", "Close"));
    ASSERT_TRUE(EventuallySees("Close"));
    // The pause lets the popup settle, so that the position checked next is the one that gets
    // tapped.
    Wait(0.5s);
    ASSERT_TRUE(IsOverATile(Engine::LocalToWorld(FindInView("Close"), {})));
    DoubleTap("Close");
    Wait(1s);

    EXPECT_EQ(TextOf("TracedWord"), "");
    EXPECT_EQ(Record().numberOfWrongWords, 0);
    TraceTiles(kWord);
    EXPECT_EQ(Record().numberOfRightWords, 1);
}

TEST_F(GameControllerTest, ADoubleTapOnPlayLeavesTheRoundItOpensUntouched)
{
    LaunchAsNewPlayer();
    ClassicGameSummaryController::Open(StartRandomGame());
    ASSERT_TRUE(Reaches("GameSummaryView"));
    CloseAchievements();
    // The position is taken before the tap, because the button goes away with its screen and the
    // point is needed afterwards to show that a tile lies there.
    const QPointF play = Engine::LocalToWorld(FindInView("PlayRound"), {});
    DoubleTap("PlayRound");
    ASSERT_TRUE(Reaches("GameView"));
    ASSERT_TRUE(IsOverATile(play));

    Wait(2s);
    EXPECT_EQ(TextOf("TracedWord"), "");
    EXPECT_EQ(Record().numberOfWrongWords, 0);
}

TEST_F(GameControllerTest, ARefusedBoardShowsTheConnectionErrorInsteadOfARound)
{
    Launch();
    const QString screen = TopScreen();
    const auto game = ServerGame();
    // Fifteen letters instead of sixteen make the board unusable. The round must then not open at
    // all: the screen stays as it was and the record gets no game.
    game->rounds[0]->board->board.Edit().pop_back();
    GameController::Open(game, GameMode::NormalGame);
    EXPECT_TRUE(EventuallySees("Connection error"));
    EXPECT_EQ(TopScreen(), screen);
    EXPECT_EQ(Record().game, nullptr);
}

// The size starts at setting 2, the largest, and the button steps through 1, 1.5 and 2 again. The
// scale is proportional to the setting, so 1.5 gives three quarters of the largest. A word traced
// at each size shows that touches still find their tiles.
TEST_F(GameControllerTest, OnATabletTheBoardHasThreeSizes)
{
    deviceSettings.profile = Platform::DeviceProfile::Tablet();
    // The device profile is changed first and the run restarted after it, so that the app starts
    // up as on a tablet.
    RestartRun();
    StartRound(GameMode::NormalGame);
    const qreal largest = Find("Board")->scale();
    EXPECT_EQ(Desktop().preferences.GetFloat("boardScaleSetting"), 2);
    Screenshot("round-tablet");

    for (const auto& [setting, path] : {std::pair{1.0, kWord}, {1.5, kCase}, {2.0, kRed}}) {
        Tap("BoardScaleButton");
        Wait(0.3s);
        EXPECT_EQ(Desktop().preferences.GetFloat("boardScaleSetting"), setting);
        EXPECT_DOUBLE_EQ(Find("Board")->scale(), largest * setting / 2);
        TraceTiles(path);
    }
    EXPECT_EQ(Record().numberOfRightWords, 3);
}

} // namespace
} // namespace Vorlex
