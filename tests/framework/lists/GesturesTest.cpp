/*
 * Drives two gestures with simulated touches: pulling a list down to refresh it, and swiping a
 * card away. y grows upward here, so a falling y pulls the list down. Both tests first stop short
 * of the limit and later pass it, checking the events as well as the places where things come to
 * rest.
 */
#include "framework/lists/PullToRefreshController.h"
#include "framework/lists/SwipableCardController.h"
#include "framework/lists/TableCells.h"
#include "platform/engine/scene/Transform.h"
#include "tests/framework/UiTest.h"

namespace Framewell {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

using Gestures = UiTest;

TEST_F(Gestures, PullingFarEnoughRefreshesUntilTheScreenEndsIt)
{
    LoadScreens(R"(AppScreen { id: root; RefreshableColumn { objectName: "list"; anchors.fill: parent
        HeaderCell { objectName: "header" } DataCell { objectName: "even" } DataCell { objectName: "odd" }
        EmptyCell { objectName: "empty" }
    } })");
    Find<HeaderCellController>("header")->SetTitle("TUTORIAL_BUTTON_CLOSE", true);
    Find<DataCellController>("even")->SetLabels(0, "Longest word", "SPLICE");
    Find<DataCellController>("odd")->SetLabels(1, "Best round", "812");
    Find<EmptyCellController>("empty")->SetText("Loading...");
    EXPECT_TRUE(Sees("CLOSE") && Sees("ClearAllGames"));
    EXPECT_NE(Find("even")->property("color"), Find("odd")->property("color"));

    auto* controller = Find<PullToRefreshController>("list");
    controller->pullToRefreshActivated.Subscribe(Note("refresh"));
    const qreal top = WorldPosition(Find("header")).y();

    // 250 down is far enough, but sliding back to 150 before letting go calls the refresh off.
    TouchDown({0, 300});
    for (const int y : {280, 250, 200, 50})
        TouchMove({0, qreal(y)});
    EXPECT_TRUE(Sees("Release to refresh"));
    TouchMove({0, 150});
    EXPECT_TRUE(Sees("Pull down to refresh"));
    TouchUp();
    Wait(1s);
    EXPECT_THAT(Events(), IsEmpty());

    // Once the refresh has begun, the header rests 75 below its place until ResetRefresh is
    // called.
    Drag({0, 300}, {0, -300});
    Wait(2s);
    EXPECT_THAT(Events(), ElementsAre("refresh"));
    EXPECT_TRUE(Sees("Refreshing..."));
    EXPECT_EQ(WorldPosition(Find("header")).y(), top - 75);
    Screenshot("refreshing");

    controller->ResetRefresh();
    Wait(1s);
    LayOutNow(Scene::Root());
    EXPECT_EQ(WorldPosition(Find("header")).y(), top);
    Drag({0, 300}, {0, -130});
    EXPECT_TRUE(Sees("Pull down to refresh"));
}

TEST_F(Gestures, ACardSpringsBackOrFliesOff)
{
    QQuickItem* card = LoadScene("SwipeCard { anchors.centerIn: parent; width: 400; height: 500 }", {"Vorlex.Ui"});
    GetComponent<SwipableCardController>(card)->onDiscarded = {card, [this] { events.append("discarded"); }};

    // Each step of 100 tilts by 24 degrees, until 30 are passed.
    TouchDown({100, 200});
    for (const qreal y : {100, 0, -100})
        TouchMove({219, y});
    // The first two steps add 24 degrees each. At 48 the limit is passed, so the third adds
    // nothing. The position goes on following the finger: 219 - 100 = 119 and -100 - 200 = -300.
    EXPECT_NEAR(LocalRotation(card), -48, 0.01);
    EXPECT_EQ(LocalPosition(card), QPointF(119, -300));
    TouchUp();
    Wait(0.1s);
    // Catches the card while it is springing back; it must still end at its place, upright.
    Drag(WorldPosition(card), {-30, 0}, 0.1s);
    Wait(0.6s);
    EXPECT_EQ(LocalPosition(card), QPointF());
    EXPECT_EQ(LocalRotation(card), 0);
    EXPECT_THAT(Events(), IsEmpty());

    // 121 to the side makes the card fly off, where 119 let it spring back. It ends twice its
    // width plus 640 to the right, reports once and is inactive.
    Drag({}, {121, 0});
    Wait(0.6s);
    EXPECT_EQ(LocalPosition(card).x(), 2 * 400 + 640);
    EXPECT_THAT(Events(), ElementsAre("discarded"));
    EXPECT_FALSE(IsActive(card));
}

} // namespace
} // namespace Framewell
