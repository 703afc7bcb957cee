/*
 * Sets up a simulated phone through Desktop() and checks what the device helpers make of it:
 * screen measures, the device id, sharing and incoming calls. Screen values are read right after
 * the profile is replaced. Sharing and calls need a small scene with a named object, and their
 * answers come back through callbacks bound to that scene.
 */
#include "framework/core/IncomingCallManager.h"
#include "framework/core/QORUtils.h"
#include "framework/core/SocialManager.h"
#include "tests/support/SceneTest.h"

namespace Framewell {
namespace {

using namespace Testing;
using testing::ElementsAre;

using Device = SceneTest;

TEST_F(Device, ScreenMeasuresFollowPixelsAndDensity)
{
    // A tablet starts at a diagonal of 7 inches: 420 by 560 pixels at 100 dpi measure exactly 700
    // pixels, while 420 by 559 fall just short. The target height grows from there, 1156 at 7
    // inches and 1334 at 8. The aspect keeps one decimal, so 2000 / 1600 = 1.25 becomes 1.2.
    const struct {
        QSize pixels;
        float dpi;
        float aspect;
        QORUtils::CameraAspect camera;
        bool isTablet;
        float targetHeight;
    } screens[] = {
        {{1080, 1920}, 440, 1.8f, QORUtils::CameraAspect::IPHONE5, false, 1156},
        {{640, 960}, 326, 1.5f, QORUtils::CameraAspect::IPHONE4, false, 1156},
        {{420, 559}, 100, 1.3f, QORUtils::CameraAspect::IPAD, false, 1156},
        {{420, 560}, 100, 1.3f, QORUtils::CameraAspect::IPAD, true, 1156},
        {{640, 480}, 100, 1.3f, QORUtils::CameraAspect::IPAD, true, 1334},
        {{1600, 2000}, 250, 1.2f, QORUtils::CameraAspect::IPHONE5, true, 1512},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.pixels.height());
        Desktop().device.profile = {.screenSize = screen.pixels, .dpi = screen.dpi};
        EXPECT_FLOAT_EQ(QORUtils::GetAspectValue(), screen.aspect);
        EXPECT_EQ(QORUtils::GetCameraAspect(), screen.camera);
        EXPECT_EQ(QORUtils::IsIpad(), screen.isTablet);
        EXPECT_NEAR(QORUtils::TargetScreenHeight(), screen.targetHeight, 0.01);
    }
}

TEST_F(Device, IdStaysOutOfTheLog)
{
    Debug::ReadParametersWith([](const QString&) { return "on"; });

    const QString id = QORUtils::GetDeviceId();

    EXPECT_EQ(id.size(), 16);
    // The line ends after the colon: the id is left out although logging is on.
    EXPECT_THAT(logLines, ElementsAre("DeviceId is: "));
}

TEST_F(Device, ShareAnswersTheLatestCallerOnceAndOnlyWithABoolean)
{
    auto* scene = LoadScene(R"(Item { objectName: "Social"; VorlexSocial {} })", {"Vorlex.Core"});
    QStringList answers;
    const auto caller = [&](const QString& name) -> SocialManager::ShareCallback {
        return {scene, [&answers, name](bool isShared) { answers.append(name + (isShared ? " yes" : " no")); }};
    };

    // The second request takes the place of the first, whose caller gets no answer. "maybe" is no
    // boolean and answers nobody, Back answers no, and the tap after it adds no second answer.
    SocialManager::Instance()->TwitterShare("Beat this", caller("first"));
    SocialManager::Instance()->EmailShare("Hello", "<b>Play</b>", "a@example.org", {}, caller("second"));
    SocialManager::Instance()->SocialShareDone("maybe");
    EXPECT_TRUE(Sees("To: a@example.org\nSubject: Hello\n\n<b>Play</b>"));
    Screenshot("simulated-sheet");
    PressBack();
    Tap("Answer as if shared");
    Step();

    EXPECT_THAT(answers, ElementsAre("second no"));
    EXPECT_FALSE(Sees("SimulatedSheet"));
}

TEST_F(Device, CallIsRememberedUntilResetWhenThePhoneStateMayBeRead)
{
    auto* scene = LoadScene(R"(Item { objectName: "IncomingCallManager"; IncomingCallManager {} })", {"Vorlex.Core"});
    int rings = 0;
    Find<IncomingCallManager>("IncomingCallManager")->OnCallStateRinging = {scene, [&] { ++rings; }};

    // Without the permission a ring neither calls the handler nor sets the state. With it, the
    // state outlasts the hang-up until ResetCallingState.
    Desktop().phone.Ring();
    Tap("Hang up");
    EXPECT_EQ(rings, 0);
    EXPECT_FALSE(IncomingCallManager::IsCallingState());

    Desktop().permissions.granted.insert(Platform::DesktopPhoneState::kPermission);
    Desktop().phone.Ring();
    Tap("Hang up");

    EXPECT_EQ(rings, 1);
    EXPECT_TRUE(IncomingCallManager::IsCallingState());
    IncomingCallManager::ResetCallingState();
    EXPECT_FALSE(IncomingCallManager::IsCallingState());
}

} // namespace
} // namespace Framewell
