/*
 * Drives strokes over the board of a running round and checks which tiles light up, which word
 * they spell and what the record counts. Each test starts from a fresh normal round that SetUp()
 * opens. Input comes in two ways: TouchDown(), TouchMove() and TouchUp() take world points, while
 * Fingers() sends touch events in window points, for several fingers or several events within one
 * frame.
 */
#include "platform/engine/input/Input.h"
#include "tests/game/RoundTest.h"

#include "platform/engine/scene/Transform.h"

#include <QTest>

namespace Vorlex {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

class TracingTest : public Testing::RoundTest {
protected:
    void SetUp() override { StartRound(GameMode::NormalGame); }

    [[nodiscard]] QPointF At(int id) { return TilePoints({id}).front(); }
    [[nodiscard]] TileController& Tile(int id) { return *BoardOnScreen().GetTileFromId(id); }
    [[nodiscard]] qreal ScaleOf(int id) { return Tile(id).property("body").value<QQuickItem*>()->scale(); }

    // The ids come in the order of Tiles(), not of the stroke, so the result is compared with
    // paths whose ids ascend, such as kOr; kRed (2, 7, 3) would not do.
    [[nodiscard]] Path Selected()
    {
        Path ids;
        for (const TileController* tile : BoardOnScreen().Tiles()) {
            if (tile->IsSelected())
                ids.push_back(tile->Id());
        }
        return ids;
    }

    /// Events of a touch screen; no frame passes between them.
    [[nodiscard]] auto Fingers() { return QTest::touchEvent(&OpenWindow().Window(), m_screen.get()); }
    [[nodiscard]] QPoint InWindow(int id) { return WorldToWindow(At(id)).toPoint(); }

private:
    std::unique_ptr<QPointingDevice> m_screen{QTest::createTouchDevice()};
};

TEST_F(TracingTest, APathTakesNeighboursOnceAndNeverGetsShorter)
{
    TouchDown(At(5));
    // The path is 5, 6, 10, 9. Going back to 5, 9 and 10 neither adds a tile nor takes one away,
    // and 11 is refused because it lies two columns from 9, the last tile.
    for (const int id : {6, 10, 9, 5, 9})
        TouchMove(At(id));
    TouchMove(At(10));
    TouchMove(At(11));
    EXPECT_EQ(TextOf("TracedWord"), "ASIG");
    // Three straight steps come to 36, so 12 each; the three diagonal ones of the next test come
    // to 51, so 17 each.
    EXPECT_EQ(Record().swipeDistance(), 36);

    Wait(0.25s);
    // The last tile of the path stands out more than those before it.
    EXPECT_DOUBLE_EQ(ScaleOf(9), 1.15);
    EXPECT_DOUBLE_EQ(ScaleOf(10), 1.05);
    // A tile's line leads back to the tile before it, so the first tile has none. From 6 it points
    // left to 5, where 180 and -180 are the same direction, and from 10 up to 6.
    EXPECT_FALSE(IsActive(Tile(5).connectionLine));
    EXPECT_EQ(std::abs(LocalRotation(Tile(6).connectionLine)), 180);
    EXPECT_EQ(LocalRotation(Tile(10).connectionLine), 90);

    TouchUp();
    Wait(0.25s);
    EXPECT_EQ(Selected(), Path{});
    EXPECT_DOUBLE_EQ(ScaleOf(9), 1);
    EXPECT_FALSE(IsActive(Tile(6).connectionLine));
}

TEST_F(TracingTest, ASloppyDiagonalCatchesNoNeighbourThoughACornerStartsAWord)
{
    // The drift is at right angles to the diagonal from 0 to 15, so the whole stroke runs beside
    // the tile centres, on the side of 1, 6 and 11, which must stay out of the word.
    const QPointF drift(28, 28);
    TouchDown(At(0) + QPointF(-64, 64));
    for (int step = 0; step <= 30; ++step)
        TouchMove(At(0) + (At(15) - At(0)) * step / 30 + drift);
    EXPECT_EQ(TextOf("TracedWord"), "WAIP");
    EXPECT_EQ(Record().swipeDistance(), 51);
}

TEST_F(TracingTest, ACurvedStrokeThatIsLiftedWithinOneFrameSkipsNoTile)
{
    Fingers().press(0, InWindow(0));
    // No event lies on tile 1: the O of WORSED is found only if the tiles on the straight line
    // from 0 to 2 are filled in.
    for (const int id : {2, 6, 7, 3})
        Fingers().move(0, InWindow(id));
    Fingers().release(0, InWindow(3));
    Step();
    Step();
    EXPECT_EQ(Record().allCollectedWords, QSet<QString>{"WORSED"});
}

TEST_F(TracingTest, ASecondFingerIsIgnoredUntilTheFirstHasLifted)
{
    Engine::Input::SetMultiTouchEnabled(true);
    Fingers().press(0, InWindow(1));
    Step();
    Fingers().stationary(0).press(1, InWindow(12));
    Step();
    Fingers().move(0, InWindow(2)).move(1, InWindow(13));
    Step();
    // The second finger has pressed 12 and moved to 13, but neither joins the path.
    EXPECT_EQ(Selected(), kOr);

    Fingers().release(0, InWindow(2)).stationary(1);
    Wait(0.1s);
    EXPECT_EQ(Record().numberOfRightWords, 1);
    EXPECT_EQ(Selected(), Path{});

    // The finger that stayed down starts a path where it moves next; 12 and 13, which it touched
    // earlier, are not made up for.
    Fingers().move(1, InWindow(14));
    Step();
    EXPECT_EQ(Selected(), Path{14});
    Fingers().release(1, InWindow(14));
}

TEST_F(TracingTest, ATileThatStillFadesFromTheLastWordLightsAtOnce)
{
    TraceTiles(kWord);
    Wait(0.1s);
    const qreal fading = ScaleOf(0);
    TouchDown(At(0));
    // Compared without a wait in between, so a tile that first finished its fade would fail here.
    EXPECT_GT(ScaleOf(0), fading);
}

TEST_F(TracingTest, FlashesLightAPathAndClearThemselves)
{
    BoardOnScreen().FlashSequence(kCase);
    // A flash is still lit after 0.45 s and gone by 0.55 s.
    Wait(0.45s);
    EXPECT_EQ(Selected(), kCase);
    Wait(0.1s);
    EXPECT_EQ(Selected(), Path{});

    BoardOnScreen().FlashSequenceAnimated(kWord);
    Wait(0.07s);
    // The animated flash lights its tiles one after another: two after 0.07 s, all four by 0.32 s.
    // The brackets keep the macro from splitting its arguments at the comma in the braces.
    EXPECT_EQ(Selected(), (Path{0, 1}));
    Wait(0.25s);
    EXPECT_EQ(Selected(), kWord);
    Wait(0.1s);
    EXPECT_EQ(Selected(), Path{});
}

TEST_F(TracingTest, RebuildingTheBoardEndsTheTraceTheFlashesAndTheFall)
{
    BoardController& board = BoardOnScreen();
    board.AnimateDropTiles();
    TouchDown(At(5));
    board.FlashSequenceAnimated(kWord);
    board.FlashSequence(kCase);

    board.ShowBoard(*Record().board);
    TouchUp();
    TouchDown(At(15));
    // Longer than the flashes last, so one that still ran against the new tiles would change the
    // selection.
    Wait(3s);
    EXPECT_EQ(Selected(), Path{15});
    // Exactly 16 tiles and 16 lines show that the old ones went away and did not pile up under
    // their parents.
    EXPECT_EQ(board.Item()->childItems().size(), 16);
    EXPECT_EQ(Tile(0).connectionLine->parentItem()->childItems().size(), 16);
    EXPECT_EQ(board.GetTileFromId(16), nullptr);
}

TEST_F(TracingTest, AFingerThatOutlastsTheTilesFindsNothing)
{
    // Taken while the tiles exist, since there is nothing to ask for their places later.
    const auto points = TilePoints(kWord);
    TouchDown(points[0]);
    WaitForTimeOut();
    // Read after the time-out, so that whatever became of the open stroke is already counted and
    // only later touches are judged.
    const int wrongWords = Record().numberOfWrongWords;
    Wait(2.3s);
    EXPECT_THAT(BoardOnScreen().Item()->childItems(), testing::IsEmpty());

    TouchMove(points[1]);
    TouchUp();
    Trace(points);
    EXPECT_EQ(Record().numberOfRightWords, 0);
    EXPECT_EQ(Record().numberOfWrongWords, wrongWords);
}

} // namespace
} // namespace Vorlex
