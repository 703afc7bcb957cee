/*
 * Measures how long each kind of activator takes to show and hide a panel, and checks the state it
 * leaves behind. LoadPanel builds a fresh inactive panel around the given QML, and TimeOf starts a
 * transition and steps the clock until its callback has had time to come. The tests then compare
 * that time with the sum of delay and animation length.
 */
#include "framework/transitions/SceneObjectExtensions.h"
#include "framework/transitions/ScreenActivators.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/scene/Transform.h"
#include "tests/support/SceneTest.h"

namespace Framewell {
namespace {

using namespace Engine;
using namespace Testing;
using SceneObjectExtensions::CustomActivate;
using SceneObjectExtensions::IsActivated;

class Transitions : public SceneTest {
protected:
    /// An inactive panel of 567 × 200 with the given behaviours.
    void LoadPanel(const QString& contents)
    {
        Scene::Clear();
        // The contents land inside the panel's own document, which is why the clips can target it
        // by the id "panel".
        panel = LoadScene(
            QString("Item { id: panel; visible: false; width: 567; height: 200; anchors.centerIn: parent; %1 }")
                .arg(contents),
            {"Vorlex.Ui"});
    }

    /// The seconds from `start` to its callback, in frames of 10 ms; -1 when that never comes or comes twice.
    double TimeOf(const std::function<void(Callback<>)>& start)
    {
        // 200 frames of 10 ms watch for 2 s, so a transition that lasts longer also gives -1. The
        // loop runs on after the first call in order to catch a second one.
        const Seconds began = Clock::Time();
        std::vector<Seconds> calls;
        // Declared after the vector and so destroyed before it, since the callback it owns writes
        // there.
        const QObject owner;
        start({&owner, [&] { calls.push_back(Clock::Time() - began); }});
        for (int frame = 0; frame < 200; ++frame)
            Step(10ms);
        return calls.size() == 1 ? calls[0].count() : -1;
    }

    QQuickItem* panel = nullptr;
};

constexpr auto kClips = R"(AnimationPlayer {
    Clip { id: first; ClipTrack { target: panel; property: "opacity"; times: [0, 0.4]; values: [0.25, 1] } }
    Clip { id: second; ClipTrack { target: panel; property: "opacity"; times: [0, 0.2]; values: [1, 0] } }
})";

TEST_F(Transitions, EveryKindCallsBackOnceWhenItsTimeIsOver)
{
    // Times are in seconds for a call with a delay of 0.2 s. The delay counts for showing, not for
    // hiding: FadeInActivator takes 0.2 + 0.3 to show and 0.3 to hide. A defaultShowDelay replaces
    // the delay passed in, so that row gives 0.5 + 0.4. ChildrenCustomActivator adds no delay and
    // waits for its slowest child: 0.3 for the direct child alone, 0.55 when recursive reaches the
    // drop inside it.
    const struct {
        QString contents;
        double show;
        double hide;
    } kinds[] = {
        {"", 0, 0},
        {"DropInActivator {}", 0.05 + 0.2 + 0.5, 0.5},
        {"FadeInActivator {}", 0.2 + 0.3, 0.3},
        {"ScaleInActivator {}", 0.3, 0.3},
        {"AlertActivator {}", -1, -1},
        {"ChildrenCustomActivator {}", 0, 0},
        {"ChildrenCustomActivator {} Item { FadeInActivator {} Item { DropInActivator {} } }", 0.3, 0.3},
        {"ChildrenCustomActivator { recursive: true } Item { FadeInActivator {} Item { DropInActivator {} } }", 0.55,
         0.5},
        {"AnimationActivator {}", 0, 0},
        {QString("AnimationActivator { animClipShow: first; animClipHide: second } ") + kClips, 0.2 + 0.4, 0.2},
        {QString("AnimationActivator { animClipShow: first; defaultShowDelay: 0.5 } ") + kClips, 0.5 + 0.4, 0},
        {QString("AnimationActivator { animClipIdle: first } ") + kClips, 0.2, 0},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.contents.toStdString());
        LoadPanel(kind.contents);
        EXPECT_NEAR(TimeOf([&](auto done) { CustomActivate(panel, true, 0.2s, done); }), kind.show, 0.001);
        EXPECT_TRUE(IsActive(panel));
        EXPECT_NEAR(TimeOf([&](auto done) { CustomActivate(panel, false, 0.2s, done); }), kind.hide, 0.001);
        // Where no callback is expected (-1), the panel also stays active after the hide.
        EXPECT_EQ(IsActive(panel), kind.hide < 0);
        EXPECT_FALSE(IsActivated(panel));
    }
}

TEST_F(Transitions, ClipsHoldTheirFirstFrameAndASecondHideIsDropped)
{
    LoadPanel(QString(R"(AnimationActivator { animClipShow: first; animClipHide: second
                                              autoActivateOnEnable: false; dontDisableInteractions: false }
                         Tappable { objectName: "button" } )")
              + kClips);

    CustomActivate(panel, true, 1s);
    Wait(0.9s);
    // Still within the delay of 1 s: the clip has not begun, but its first value, 0.25, already
    // applies.
    EXPECT_EQ(panel->opacity(), 0.25);
    EXPECT_FALSE(IsActivated(panel));
    Wait(1s);
    EXPECT_TRUE(IsActivated(panel));

    CustomActivate(panel, false);
    EXPECT_FALSE(Find<Button>("button")->IsInteractable());
    // The first hide is still running, so this one is dropped together with its callback. The 2 s
    // that TimeOf steps also let the first hide finish.
    EXPECT_EQ(TimeOf([&](auto done) { CustomActivate(panel, false, {}, done); }), -1);
    EXPECT_FALSE(IsActive(panel));
}

TEST_F(Transitions, NarrowScreenSkipsItsShareOfTheSlideClips)
{
    LoadPanel(QString("VorlexSlideAnimationActivator { animSlideLeft: first; animSlideRight: second } ") + kClips);
    SetActive(panel, true);
    auto* slide = GetComponent<VorlexSlideAnimationActivator>(panel);

    // Each slide calls back after half its clip's length: 0.2 of 0.4 s here, 0.1 of 0.2 s for the
    // hide.
    EXPECT_NEAR(TimeOf([&](auto done) { slide->ShowLeft(done); }), 0.2, 0.001);
    EXPECT_TRUE(slide->isActive);
    EXPECT_NEAR(TimeOf([&](auto done) { slide->HideRight(done); }), 0.1, 0.001);
    EXPECT_FALSE(slide->isActive);
}

} // namespace
} // namespace Framewell
