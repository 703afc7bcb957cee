/*
 * Drives the stack of screens through pushes, pops, jumps and changes of root, and checks it from
 * three sides: the order of the events, the stack written as a path from the root up, and the set
 * of active screens. The first fixture loads a small set of screens and starts at Root, and its
 * helper stacks more of them and empties the log. Transitions take time, and a push or pop during
 * one is refused, so tests wait between steps unless they look at the transition itself. Reading
 * the events also empties them, so a later check sees just what came since. The second fixture is
 * for taps that land while a screen is arriving.
 */
#include "framework/navigation/BackKeyClaim.h"
#include "framework/navigation/InstantiatedViews.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/TouchLayer.h"
#include "platform/engine/scene/Transform.h"
#include "tests/framework/UiTest.h"

namespace Framewell {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the latest title and buttons it was given, so a test can check the header without drawing
// one.
struct RecordingHeader : Header {
    void SetLocalizedTitle(const QString& key) override { title = key; }
    void EnableButtons(const QList<HeaderButtonOption>& options) override { buttons = options; }

    QString title;
    QList<HeaderButtonOption> buttons;
};

class Screens : public UiTest {
protected:
    void SetUp() override
    {
        // The screens differ in what the tests need: A has a title and a frame rate, B has nothing
        // special, Passing stays out of the history and does not close with the back key. Modal
        // goes in as a separate argument because it lies on a layer of its own.
        LoadScreens(R"(
            AppScreen { id: root; objectName: "Root"; headerButtons: [HeaderButton.Settings, HeaderButton.Store] }
            AppScreen { objectName: "A"; title: "Title of A"; framerate: ViewController.High }
            AppScreen { objectName: "B" }
            AppScreen { objectName: "Passing"; keepInHistory: false; closesWithBackKey: false }
            InstantiatedViews {
                mainCanvasTransform: screens
                NamedTemplate { name: "Built"; AppScreen { objectName: "Built"; Label { text: "DICTIONARY_LANGUAGE_GREEK" } } }
            })",
                    R"(ModalScreen { objectName: "Modal" })");
    }

    void Go(const QStringList& names)
    {
        // The half second lets the transition end; without it the next push would be refused and
        // the stack would lack a screen.
        for (const QString& name : names) {
            Navigation().Push(Screen(name));
            Wait(0.5s);
        }
        events.clear();
    }

    static QString Stack() { return Navigation().GetStackOfViewControllersAsString(); }

    QStringList ActiveScreens()
    {
        QStringList names;
        for (const ViewController* screen : Scene::FindObjectsOfType<ViewController>())
            names.append(screen->Item()->objectName());
        // Sorted because the search promises no order here. The expected lists are therefore
        // alphabetical and say nothing about which screen is on top; the stack string does.
        names.sort();
        return names;
    }

    // A member, so it exists before SetUp loads the screens. No test has to hand it to the
    // navigation.
    RecordingHeader header;
};

TEST_F(Screens, PushSlidesForwardsAndPopBackwardsWithTheHeaderInStep)
{
    EXPECT_THAT(ActiveScreens(), ElementsAre("Root"));

    Navigation().Push(Screen("A"));
    // Title and frame rate change with the push itself, before any time has passed.
    EXPECT_EQ(header.title, "Title of A");
    EXPECT_EQ(Clock::TargetFrameRate(), 60);
    Wait(0.1s);
    EXPECT_LT(LocalPosition(Find("Root")).x(), 0);
    EXPECT_GT(LocalPosition(Find("A")).x(), 0);
    Wait(0.2s);
    EXPECT_THAT(Events(), ElementsAre("Root will hide", "A will show", "Root hidden", "A shown"));

    PressBack();
    EXPECT_THAT(header.buttons, ElementsAre(HeaderButtonOption::Settings, HeaderButtonOption::Store));
    EXPECT_LT(LocalPosition(Find("Root")).x(), 0);
    EXPECT_GT(LocalPosition(Find("A")).x(), 0);
    Wait(0.3s);
    // The way back mirrors the push, with one event more: "A back" tells that the key was pressed,
    // and it comes after both announcements.
    EXPECT_THAT(Events(), ElementsAre("A will hide", "Root will show", "A back", "A hidden", "Root shown"));
    EXPECT_THAT(ActiveScreens(), ElementsAre("Root"));
}

TEST_F(Screens, PushAndPopAreRefusedDuringATransitionAndPopAtTheRoot)
{
    // This must neither empty the stack nor start a transition, or the push after it would be
    // refused and A would be missing at the end.
    Navigation().Pop();
    Navigation().Push(Screen("A"));
    events.clear();
    Navigation().Push(Screen("B"));
    Navigation().Pop();

    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_EQ(Stack(), "/Root/A");
}

TEST_F(Screens, PopSkipsScreensOutsideTheHistory)
{
    Go({"A", "Passing"});
    PressBack();
    // The key reaches Passing, which is told of it but stays.
    EXPECT_THAT(Events(), ElementsAre("Passing back"));

    Go({"B"});
    // The stack is Root, A, Passing, B. Going back from B passes over Passing and lands on A.
    Navigation().Pop();
    EXPECT_THAT(Events(), ElementsAre("B will hide", "A will show"));
    EXPECT_EQ(Stack(), "/Root/A");
}

TEST_F(Screens, ModalScreenCoversWithoutHidingAndComesBackWithTheScreenBelowIt)
{
    Go({"A", "Modal"});
    EXPECT_THAT(ActiveScreens(), ElementsAre("A", "Modal"));
    EXPECT_EQ(header.title, "Title of A");
    EXPECT_TRUE(Find<TouchLayer>("modals")->CatchesTouches());

    Navigation().OnModalWillHide.Subscribe(Scene::Root(), Note("modal will hide"));
    Navigation().Push(Screen("B"));
    // The lower-case entry is the note subscribed above, the capitalised one the screen's own
    // event. Here the navigation announces the modal's leaving first; when the modal is closed by
    // itself, at the end of this test, its own event comes first.
    EXPECT_THAT(Events(), ElementsAre("modal will hide", "A will hide", "Modal will hide", "B will show"));
    Wait(0.5s);
    EXPECT_FALSE(Find<TouchLayer>("modals")->CatchesTouches());

    Navigation().Pop();
    Wait(0.5s);
    EXPECT_THAT(ActiveScreens(), ElementsAre("A", "Modal"));
    events.clear();
    Navigation().Pop();
    Wait(0.5s);
    // A has no entry, since it stayed in view below the modal all along.
    EXPECT_THAT(Events(), ElementsAre("Modal will hide", "modal will hide", "Modal hidden"));
}

TEST_F(Screens, PopToRootHidesTheRestAtOnce)
{
    Go({"A", "B"});

    Navigation().PopToRoot();

    // No time has passed, yet Root and A are already hidden. B still has to finish its transition,
    // so neither "B hidden" nor "Root shown" is in the log.
    EXPECT_THAT(
        Events(),
        ElementsAre("B will hide", "Root will hide", "Root hidden", "A will hide", "A hidden", "Root will show"));
    EXPECT_EQ(Stack(), "/Root");
}

TEST_F(Screens, PopToAScreenLeavesModalScreensStacked)
{
    Go({"A", "Modal", "Passing", "B"});

    Navigation().PopToViewController(Screen("A"));

    // Modal belongs to A and stays above it without an event; Passing goes silently as well.
    EXPECT_THAT(Events(), ElementsAre("B will hide", "A will show"));
    EXPECT_EQ(Stack(), "/Root/A/Modal");
}

TEST_F(Screens, NewRootDropsWhatLayBelowItAndWaitsForATransition)
{
    Go({"A", "B"});
    Navigation().SetViewControllerAsRoot(Screen("A"));
    EXPECT_EQ(Stack(), "/A/B");
    EXPECT_THAT(Events(), IsEmpty());

    Navigation().Pop();
    // Comes during the pop from B to A, so it is put off: the stack still reads "/A" now and
    // "/Root" once the transition has ended.
    Navigation().SetViewControllerAsRoot(Screen("Root"));
    EXPECT_EQ(Stack(), "/A");
    Wait(1s);
    EXPECT_EQ(Stack(), "/Root");
    EXPECT_THAT(ActiveScreens(), ElementsAre("Root"));
}

TEST_F(Screens, ARootPutUnderTheTopWaitsOutOfViewForTheWayBack)
{
    Go({"A", "B", "Modal"});
    Navigation().SetRootUnderTop(Screen("Root"));
    // The top here is Modal together with B, the screen it covers. A lay between them and the new
    // root, and is dropped.
    EXPECT_EQ(Stack(), "/Root/B/Modal");
    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_THAT(ActiveScreens(), ElementsAre("B", "Modal"));

    Navigation().Pop();
    Wait(0.5s);
    Navigation().Pop();
    Wait(0.5s);
    EXPECT_EQ(Stack(), "/Root");
    EXPECT_THAT(ActiveScreens(), ElementsAre("Root"));

    // A root that is not stacked yet, and one that is in view already.
    Navigation().SetRootUnderTop(Screen("A"));
    EXPECT_EQ(Stack(), "/A/Root");
    EXPECT_THAT(ActiveScreens(), ElementsAre("Root"));
    // Root is already on top, so it is not stacked a second time, and A below it goes.
    Navigation().SetRootUnderTop(Screen("Root"));
    EXPECT_EQ(Stack(), "/Root");
}

TEST_F(Screens, ShowOvertakesTheScreensOwnHide)
{
    // Neither jump back is guarded, so each shows a screen that is still on its way out.
    Go({"A"});
    Navigation().Push(Screen("B"));
    Wait(0.1s);
    Navigation().PopToViewController(Screen("A"));
    // Long enough for the overtaken hide to run out as well. Had it gone on, it would have ended
    // by making A inactive or leaving it off its place.
    Wait(1s);
    EXPECT_THAT(ActiveScreens(), ElementsAre("A"));
    EXPECT_EQ(LocalPosition(Find("A")), QPointF(0, 0));

    Go({"Modal"});
    Screen("Modal")->Pop(true);
    Wait(0.1s);
    Screen("Modal")->Push(true);
    Wait(1s);
    EXPECT_THAT(ActiveScreens(), ElementsAre("A", "Modal"));
    EXPECT_EQ(Find("Modal")->opacity(), 1);
}

TEST_F(Screens, BackKeyGoesToTheHelpCenterThenToAPopupThenToTheScreen)
{
    struct HelpCenter : BackKeyClaim {
        bool IsOpen() const override { return true; }
    };
    Go({"A"});
    Screen("A")->ShowConnectionErrorPopup();
    {
        // The claim lasts as long as this object. The block ends it, so that the next key press
        // reaches the popup.
        const HelpCenter helpCenter;
        PressBack();
        Wait(1s);
        EXPECT_TRUE(Sees("Connection error"));
    }
    PressBack();
    Wait(1s);
    EXPECT_FALSE(Sees("Connection error"));
    EXPECT_EQ(Stack(), "/Root/A");
    PressBack();
    EXPECT_EQ(Stack(), "/Root");
}

TEST_F(Screens, TemplateIsBuiltOnceTranslatedAndPreparedBeforeItShows)
{
    InstantiatedViews* views = InstantiatedViews::Instance();
    // The callback runs when the screen exists but is not yet active, which is the moment to fill
    // it in.
    views->OpenView("Built", false, nullptr, {views, [this] { EXPECT_FALSE(IsActive(Find("Built"))); }});
    Wait(0.5s);
    EXPECT_TRUE(Sees("Greek"));

    views->OpenViewOnClick("Built");
    Wait(0.5s);
    views->OpenViewOnClick("Unknown");

    // The one screen is stacked twice, and the list below names it once: a second build would
    // appear there as a second "Built". The unknown name changes nothing.
    EXPECT_EQ(Stack(), "/Root/Built/Built");
    EXPECT_THAT(ActiveScreens(), ElementsAre("Built"));
}

class ScreenTaps : public UiTest {
protected:
    RecordingHeader header;
};

TEST_F(ScreenTaps, ATapThatOpensAScreenNeverTapsTheScreenItOpens)
{
    LoadScreens(R"(
        AppScreen { id: root; objectName: "Root"; Tappable { objectName: "Open"; anchors.fill: parent } }
        AppScreen { objectName: "Sliding"; Tappable { objectName: "OnSliding"; anchors.fill: parent } })",
                R"(ModalScreen { objectName: "Fading"; Tappable { objectName: "OnFading"; anchors.fill: parent } })");
    QString opened;
    // Reads the name at the time of the tap, so one subscription serves both rounds of the loop
    // below.
    Find<Button>("Open")->OnClick.Subscribe(Scene::Root(), [&] { Navigation().Push(Screen(opened)); });
    QStringList clicked;
    for (const char* screen : {"Sliding", "Fading"}) {
        auto* button = Find<Button>(QString("On") + screen);
        button->OnClick.Subscribe(button, [&clicked, screen] { clicked.append(screen); });
    }

    for (const char* screen : {"Sliding", "Fading"}) {
        opened = screen;
        // The first tap opens the screen; the second falls on it while it arrives. It must reach
        // neither the new button nor the old one, which would push again.
        DoubleTap("Open");
        Wait(1s);
        EXPECT_EQ(Navigation().GetStackOfViewControllersAsString(), QString("/Root/") + screen);
        EXPECT_THAT(clicked, IsEmpty()) << screen;
        Tap(QString("On") + screen);
        // A later tap does arrive, so the silence above was not a dead button. The exchange also
        // empties the record for the next round.
        EXPECT_THAT(std::exchange(clicked, {}), ElementsAre(screen));
        Navigation().Pop();
        Wait(1s);
    }
}

} // namespace
} // namespace Framewell
