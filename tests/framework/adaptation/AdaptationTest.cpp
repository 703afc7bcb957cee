/*
 * Loads small scenes with one adapter each and checks what it does to the canvas, the resolution
 * or the items around it. Tests that depend on the device or the environment set it first and then
 * restart the run, so that the scene loads under the new values.
 */
#include "framework/adaptation/DeviceAdapters.h"
#include "platform/engine/scene/Canvas.h"
#include "tests/framework/PlayerUiTest.h"

namespace Framewell {
namespace {

using namespace Engine;
using namespace Testing;
using Platform::DeviceProfile;

class Adaptation : public PlayerUiTest {
protected:
    // The items go into a screen with the id `root`, which LoadScreens needs as its first screen.
    void Load(const QString& items) { LoadScreens("AppScreen { id: root; " + items + " }"); }

    // The old window closes before the profile changes, and the profile is set before the new run
    // starts, so no scene sees half of the change.
    void Restart(const DeviceProfile& profile, const QString& items)
    {
        CloseWindow();
        deviceSettings.profile = profile;
        RestartRun();
        Load(items);
    }
};

TEST_F(Adaptation, OnlyATabletGetsAHigherCanvas)
{
    Restart(DeviceProfile::Phone(), "TabletScaler {}");
    EXPECT_EQ(Canvas::Get().size(), QSizeF(640, 1156));
    Restart(DeviceProfile::Tablet(), "TabletScaler {}");
    // The tablet canvas is 1512 high instead of 1156, and its width follows the 3:4 shape: 1512 *
    // 0.75 = 1134.
    EXPECT_EQ(Canvas::Get().size(), QSizeF(1134, 1512));
}

TEST_F(Adaptation, OnlyAVeryDenseScreenIsHalvedAfterTwoFrames)
{
    // At 560 dpi both sides are halved, 1440 x 2560 to 720 x 1280; 480 dpi is not dense enough and
    // changes nothing.
    for (const auto& [dpi, expected] : {std::pair(560.f, QSize(720, 1280)), std::pair(480.f, QSize(1440, 2560))}) {
        Restart({"Dense", {1440, 2560}, dpi}, "CameraController {}");
        // Loading alone must leave the size as it is; the change comes with the next Step.
        EXPECT_EQ(Desktop().device.ScreenSize(), QSize(1440, 2560));
        Step();
        EXPECT_EQ(Desktop().device.ScreenSize(), expected);
    }
}

TEST_F(Adaptation, DebugItemsShowOnlyOutsideProduction)
{
    for (const QString type : {"Production", "Staging"}) {
        SetEnvironmentType(type);
        Restart(DeviceProfile::Phone(), R"(Item { objectName: "tools"; DebugActivator {} })");
        EXPECT_EQ(IsActive(Find("tools")), type != "Production");
    }
}

TEST_F(Adaptation, ObjectsAreDestroyedOnlyOnTheListedPlatforms)
{
    // Without a platform list nothing is destroyed. "now" goes at once, as the run counts as
    // Android. "later" keeps its item and loses only the listed component, after one second.
    Load(R"(Item { objectName: "kept"; SelectiveObjectDestroyer {} }
        Item { objectName: "now"; SelectiveObjectDestroyer { platforms: ["Android"] } }
        Item { objectName: "later"; DestroyInIphone4 { id: part }
            SelectiveObjectDestroyer { platforms: ["Android"]; delay: 1; destroyThisObject: false
                componentsToDestroy: [part] } })");
    EXPECT_TRUE(Sees("kept"));
    EXPECT_FALSE(Sees("now"));
    EXPECT_NE(GetComponent<DestroyInIphone4>(Find("later")), nullptr);
    Wait(1.1s);
    // The item itself is still found here; only its component is gone.
    EXPECT_EQ(GetComponent<DestroyInIphone4>(Find("later")), nullptr);
}

TEST_F(Adaptation, TheHeaderShowsOnceWhenTheProgressIsKnown)
{
    Load(R"(HeaderEnabler { header: bar } Item { id: bar; objectName: "bar" })");
    EXPECT_FALSE(IsActive(Find("bar")));
    LogIn();
    EXPECT_TRUE(IsActive(Find("bar")));

    // Hidden by hand, the header must stay hidden when progress is updated again.
    SetActive(Find("bar"), false);
    Vantorra::UserMethods::OnUpdateUserProgress();
    EXPECT_FALSE(IsActive(Find("bar")));
}

TEST_F(Adaptation, AFeaturesItemShowsOnlyWhenTheFeatureIsAvailable)
{
    AddResource("FeatureData", R"({"featureInfo": [{"feature": "PracticeMode"}, {"feature": "Replay"}]})");
    LogIn();
    // Each item starts in the state opposite to the expected one where the toggler must act:
    // "reached" hidden, "locked" visible. Level 1 unlocks PracticeMode, while Replay needs level
    // 2. Wallpapers has no entry in the feature data, so its item is left showing.
    Load(R"(Item { id: a; objectName: "reached"; visible: false } Item { id: b; objectName: "locked" }
        Item { id: c; objectName: "undescribed" }
        FeatureViewToggler { feature: "PracticeMode"; targetObject: a }
        FeatureViewToggler { feature: "Replay"; targetObject: b }
        FeatureViewToggler { feature: "Wallpapers"; targetObject: c })");
    EXPECT_TRUE(Sees("reached"));
    EXPECT_FALSE(Sees("locked"));
    EXPECT_TRUE(Sees("undescribed"));
}

} // namespace
} // namespace Framewell
