/*
 * Runs small UI components in loaded screens and checks what they leave outside themselves: stored
 * widget slots, events sent to the test server, a swapped picture, a single background and a
 * captured image. Most tests tap controls by text or object name and then read the result. The
 * capture test works with the window directly, since its result depends on the window's size and
 * on the frame in which the grab happens.
 */
#include "connector/environment/FilePersistantManager.h"
#include "connector/settings/EventRequests.h"
#include "framework/capture/ScreenGrabberElement.h"
#include "framework/widgets/BackgroundController.h"
#include "framework/widgets/WidgetToggle.h"
#include "tests/framework/PlayerUiTest.h"

namespace Framewell {
namespace {

using namespace Engine;
using namespace Testing;
using TessaroConnector::FilePersistantManager;
using testing::ElementsAre;
using Widgets = PlayerUiTest;

TEST_F(Widgets, ThreeWidgetsShareTwoSlots)
{
    LogIn();
    LoadScreens(R"(AppScreen { id: root; Column {
        Switch { objectName: "A"; WidgetToggle { feature: "WidgetWordCount" } }
        Switch { objectName: "B"; WidgetToggle { feature: "WidgetSpeedometer1" } }
        Switch { objectName: "C"; WidgetToggle { feature: "WidgetGhostScore" } } } })");
    const auto rows = GetComponentsInChildren<WidgetToggle>(Scene::Root());
    int changes = 0;
    for (WidgetToggle* row : rows) {
        // Every row is refreshed after a change, because one row taking a slot can push another
        // out, whose switch must then go off.
        row->onToggleChanged.Subscribe(row, [&] {
            ++changes;
            std::ranges::for_each(rows, &WidgetToggle::UpdateState);
        });
    }
    const auto stored = [] {
        return FilePersistantManager::GetWidgetSlot1() + '|' + FilePersistantManager::GetWidgetSlot2();
    };

    Tap("A");
    Tap("B");
    EXPECT_EQ(stored(), "WidgetWordCount|WidgetSpeedometer1");
    Tap("C");
    // With both slots full, the newcomer takes the second one and B loses its place.
    EXPECT_EQ(stored(), "WidgetWordCount|WidgetGhostScore");
    EXPECT_FALSE(Find<Toggle>("B")->IsOn());
    Tap("A");
    // Switching A off empties its slot; the other widget does not move up.
    EXPECT_EQ(stored(), "|WidgetGhostScore");
    // Four taps, four changes: B going off through UpdateState raises none.
    EXPECT_EQ(changes, 4);

    rows[0]->SetBackground("bottom", true);
    EXPECT_EQ(Find("A")->height(), 140);
}

TEST_F(Widgets, ShowingsAndNamedButtonsAreReported)
{
    LogIn();
    LoadScreens(R"(AppScreen { id: root; objectName: "Home"; Column {
        Button { text: "Named"; TrackableButtonComponent { screenName: "Home"; elementName: "Play" } }
        Button { text: "Nameless"; TrackableButtonComponent { screenName: "Home" } } } }
        AppScreen { objectName: "Quiet"; trackOnShow: false })");
    Tap("Nameless");
    Tap("Named");
    Navigation().Push(Screen("Quiet"));
    Wait(1s);
    Settle();

    QStringList reported;
    // The text before the first comma is cut off and not compared. The nameless button and the
    // screen with trackOnShow false must add no entry.
    for (const SentRequest& sent : server.SentTo("game/common/events"))
        reported.append(sent.As<TessaroConnector::RequestRegisterEvents>().events[0].section(',', 1));
    EXPECT_THAT(reported, ElementsAre("4001,Home,,", "4002,Home,Play,"));
}

TEST_F(Widgets, AToggleSwapsItsPictureWhileItIsOn)
{
    LoadScreens(R"(AppScreen { id: root; ToggleBase { objectName: "toggle"; width: 80; height: 80
        SpriteSwapToggle { selectedSprite: "Art/Icons/ink" }
        Picture { objectName: "picture"; source: "Art/Icons/coin" } } })");
    Tap("toggle");
    EXPECT_EQ(Find<Picture>("picture")->Source(), "Art/Icons/ink");
    // The toggle is given just the selected sprite, so it has to remember the picture's own source
    // to bring it back.
    Tap("toggle");
    EXPECT_EQ(Find<Picture>("picture")->Source(), "Art/Icons/coin");
}

TEST_F(Widgets, ASecondBackgroundDestroysItself)
{
    LoadScreens(R"(AppScreen { id: root
        Item { objectName: "first"; BackgroundController {} } Item { objectName: "second"; BackgroundController {} } })");
    // The first controller to load stays the instance; a later one gives way along with its item.
    EXPECT_EQ(BackgroundController::Instance()->Item(), Find("first"));
    EXPECT_FALSE(Sees("second"));
}

TEST_F(Widgets, ACaptureHasTheScreensSizeAndStaysWhenTheSceneChanges)
{
    LoadScene(R"(Rectangle { objectName: "scene"; anchors.fill: parent; color: "red"
        TextureScreenGrabber { id: grabber }
        Item { objectName: "element"; anchors.fill: parent
            ScreenGrabberElement { screenGrabber: grabber } Picture { anchors.fill: parent } } })",
              {"Vorlex.Ui"});
    const auto* grabber = Find<TextureScreenGrabber>("scene");
    // Wider than the canvas, which leaves bars at the sides. The step lets the new size take
    // effect before the grab.
    OpenWindow().Window().resize(900, 600);
    Step();

    Find<ScreenGrabberElement>("element")->Grab();
    // Grab only asks for the picture; it is taken in the next frame.
    EXPECT_FALSE(grabber->IsDoneGrabbingFrame());
    Step();
    ASSERT_TRUE(grabber->IsDoneGrabbingFrame());
    EXPECT_EQ(grabber->RenderTexture().size(), Desktop().device.ScreenSize());
    EXPECT_EQ(grabber->RenderTexture().pixelColor(10, 10), Qt::red) << "The bars beside the canvas are left out";

    Find("scene")->setProperty("color", QColor(Qt::blue));
    Step();
    // The centre of the 900 × 600 window. The scene behind is blue by now, so red can come only
    // from the capture shown on top.
    EXPECT_EQ(Screenshot("capture").pixelColor(450, 300), Qt::red);
}

} // namespace
} // namespace Framewell
