/*
 * Feeds mouse and key events to a window and checks what Input, the buttons and the canvas make of
 * them. Positions are in world units, with the origin in the middle of the canvas and y pointing
 * up. Touch state changes from frame to frame, so the order of events and steps matters to the
 * results.
 */
#include "platform/engine/input/Input.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/scene/Canvas.h"
#include "platform/engine/scene/Transform.h"
#include "tests/support/SceneTest.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;

class Touching : public SceneTest {
protected:
    /// Sends a mouse event without letting a frame pass.
    void Post(QEvent::Type type, QPointF point)
    {
        // Qt wants the button that changed, none for a move, and then the buttons still down, none
        // after a release.
        const bool isMove = type == QEvent::MouseMove;
        QMouseEvent event(type, WorldToWindow(point), WorldToWindow(point), WorldToWindow(point),
                          isMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        // Delivered before the call returns, so several posts fall into one frame.
        QCoreApplication::sendEvent(&OpenWindow().Window(), &event);
    }
};

TEST_F(Touching, SwipeWithinOneFrameLosesNeitherItsStartNorItsPath)
{
    OpenWindow();
    Post(QEvent::MouseButtonPress, {-100, 0});
    Post(QEvent::MouseMove, {0, 50});
    Post(QEvent::MouseButtonRelease, {100, 0});

    // The start and the end are told in two successive frames. The second carries the path after
    // the start, its last point included.
    Step();
    ASSERT_EQ(Input::Touches().size(), 1);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(Input::Touches()[0].position, QPointF(-100, 0));
    Step();
    ASSERT_EQ(Input::Touches().size(), 1);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_THAT(Input::Touches()[0].path, ElementsAre(QPointF(0, 50), QPointF(100, 0)));
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(Touching, EscapeIsTheBackKeyForOneFrame)
{
    OpenWindow();
    PressBack();
    EXPECT_TRUE(Input::IsBackPressed());
    Step();
    EXPECT_FALSE(Input::IsBackPressed());
}

TEST_F(Touching, ButtonClicksOnlyForATapThatStaysOnItAndFlickingScrollsInstead)
{
    LoadScene(R"(Flickable {
        objectName: "list"; anchors.fill: parent; contentHeight: 5000
        Tappable { objectName: "button"; x: 220; y: 478; width: 200; height: 200 }
    })");
    int clicks = 0;
    auto* button = Find<Button>("button");
    button->OnClick.Subscribe(button, [&] { ++clicks; });

    Tap("button");
    EXPECT_EQ(clicks, 1);
    // Starts in the middle of the button, which reaches 100 to each side, and ends 300 away, so it
    // is no click.
    Drag({0, 0}, {300, 0});
    button->SetInteractable(false);
    Tap("button");
    button->SetInteractable(true);
    // The finger travels 190, so a contentY above 200 shows the list running on after the release.
    Drag({0, -50}, {0, 140}, 0.1s);
    Wait(3s);

    EXPECT_EQ(clicks, 1);
    EXPECT_GT(Find("list")->property("contentY").toReal(), 200);
}

TEST_F(Touching, AFingerIsTakenByTheItemThatItCameDownOn)
{
    LoadScene(R"(Item {
        anchors.fill: parent
        Tappable { objectName: "button"; x: 0; y: 0; width: 200; height: 200 }
        TouchLayer { objectName: "layer"; x: 440; y: 0; width: 200; height: 200 }
        TouchLayer { objectName: "open"; x: 0; y: 956; width: 200; height: 200; catchesTouches: false }
    })");
    for (const auto& [name, isTaken] : {std::pair{"button", true}, {"layer", true}, {"open", false}, {"", false}}) {
        // The fallback is the middle of the canvas, which none of the three items covers.
        const QPointF point = *name ? LocalToWorld(Find(name), {}) : QPointF(0, 0);
        TouchDown(point);
        ASSERT_EQ(Input::Touches().size(), 1);
        EXPECT_EQ(Input::Touches()[0].isTaken, isTaken) << name;
        // Leaves the item, which does not change whether the touch counts as taken.
        TouchMove(point + QPointF(0, 300));
        EXPECT_EQ(Input::Touches()[0].isTaken, isTaken) << name;
        TouchUp();
    }
}

TEST_F(Touching, HeldTapsReachNothingAndEachHeldTapHoldsTheNextOne)
{
    LoadScene(R"(Tappable { objectName: "button"; anchors.fill: parent })");
    int clicks = 0;
    auto* button = Find<Button>("button");
    button->OnClick.Subscribe(button, [&] { ++clicks; });

    Tap("button");
    Input::HoldTaps();
    // Taps as quick as a double tap are held, each one for the next; a later tap clicks again.
    for (int tap = 0; tap < 2; ++tap) {
        Wait(0.2s);
        TouchDown({0, 0});
        EXPECT_TRUE(Input::Touches().empty());
        TouchUp();
    }
    EXPECT_TRUE(Input::IsHoldingTaps());
    // Counted from the last held tap: with no further tap to renew it, the hold runs out.
    Wait(Input::kDoubleTapTime);
    EXPECT_FALSE(Input::IsHoldingTaps());
    Tap("button");
    EXPECT_EQ(clicks, 2);
}

TEST_F(Touching, CanvasKeepsTheDevicesShapeInAnyWindow)
{
    OpenWindow().Window().resize(1000, 578);
    Step();
    EXPECT_EQ(Canvas::Get().size(), QSizeF(640, 1156));
    // The canvas of 640 by 1156 fits the window's height of 578 at half size. It is then 320 wide
    // with 340 free on each side, so its top right corner lies at 340 + 320 = 660.
    EXPECT_EQ(WorldToWindow({320, 578}), QPointF(660, 0));

    CloseWindow();
    deviceSettings.profile = Platform::DeviceProfile::Tablet();
    RestartRun();
    OpenWindow();
    Canvas::Get().SetReferenceResolution({640, 1512});
    // The reference height is kept, and the tablet's shape of 3 to 4 gives a width of 1512 * 0.75
    // = 1134.
    EXPECT_EQ(Canvas::Get().size(), QSizeF(1134, 1512));
}

} // namespace
} // namespace Engine
