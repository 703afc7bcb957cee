/*
 * Drives the alert queue through a loaded screen and judges it by the order of the recorded
 * events. Popups come from named QML templates and enter the queue through the screen or straight
 * through the shared manager, and taps find their buttons by text. Callbacks made by Note add
 * their text to the events, and Events() hands over what has gathered since it was last called, so
 * each check sees just the new ones.
 */
#include "framework/popups/AlertViewManagerNew.h"
#include "platform/engine/controls/TouchLayer.h"
#include "tests/framework/UiTest.h"

namespace Framewell {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

class Popups : public UiTest {
protected:
    void SetUp() override
    {
        LoadScreens(R"(AppScreen {
            id: root; objectName: "Root"
            NamedTemplate { objectName: "single"; SingleButtonPopup {} }
            NamedTemplate { objectName: "multiple"; MultipleChoicePopup {} }
            NamedTemplate { objectName: "stubborn"; Item { ChoiceAlertViewNew { isDismissable: false } } }
        })");
    }

    QQmlComponent* Template(const QString& name)
    {
        // The name must be one of the objectNames set in SetUp: findChild gives null for another,
        // and the property call would go through that null pointer.
        return Find("Root")->findChild<QObject*>(name)->property("component").value<QQmlComponent*>();
    }

    SingleButtonAlertData Notice(const QString& title)
    {
        SingleButtonAlertData data(title, "Body", "OK");
        data.OnWillShow = Note(title + " will show");
        data.OnHidden = Note(title + " hidden");
        return data;
    }

    static AlertViewManagerNew& Queue() { return *AlertViewManagerNew::Instance(); }
};

TEST_F(Popups, ShowOneAtATimeInOrderWithShowFirstJumpingTheWaitingOnes)
{
    Queue().OnAlertHidden.Subscribe(Note("queue hidden"));
    Screen("Root")->ShowPopup(Notice("1"));
    Screen("Root")->ShowPopup(Notice("2"));
    // "1" is already on show, so "urgent" passes "2" but does not replace "1".
    Queue().ShowFirst(Template("single"), Notice("urgent"));
    Wait(1s);
    EXPECT_TRUE(Find<TouchLayer>("popups")->CatchesTouches());

    for (int popup = 0; popup < 3; ++popup) {
        Tap("OK");
        Wait(1s);
    }

    // A popup's own OnHidden comes before the queue's event, and the next popup announces itself
    // after both.
    EXPECT_THAT(Events(),
                ElementsAre("1 will show", "1 hidden", "queue hidden", "urgent will show", "urgent hidden",
                            "queue hidden", "2 will show", "2 hidden", "queue hidden"));
    EXPECT_FALSE(Find<TouchLayer>("popups")->CatchesTouches());
    EXPECT_TRUE(Find("popups")->childItems().isEmpty());
}

TEST_F(Popups, ChoiceCountsOnceEvenWhenTappedAgainDuringTheHide)
{
    MessageChoiceAlertData question("Resign game?", "Maya wins, and your <b>ranking</b> may fall.", "Resign", "Cancel");
    question.OnConfirm = Note("confirm");
    question.OnCancel = Note("cancel");
    question.OnHidden = Note("hidden");
    Screen("Root")->ShowPopup(question);
    Wait(1s);
    Screenshot("popup-two-buttons");

    // Fetched before the tap, while this popup is still the current one.
    auto* popup = qobject_cast<ChoiceAlertViewNew*>(Queue().CurrentAlert());
    Tap("Resign");
    // These direct calls need no touch to get through, so the popup itself must drop every choice
    // after the first.
    popup->Confirm();
    popup->Cancel();
    PressBack();
    Wait(1s);

    EXPECT_THAT(Events(), ElementsAre("confirm", "hidden"));
}

TEST_F(Popups, MultipleChoiceReportsTheChosenTextBeforeTheConfirmation)
{
    MultipleChoiceAlertData choices;
    choices.titleText = "That name is taken";
    choices.descriptionText = "How about one of these?";
    choices.choice1Text = "anna42";
    choices.choice2Text = "anna_berg";
    choices.cancelButtonText = "Cancel";
    choices.OnConfirmChoice = {&Queue(), [this](const QString& text) { events.append(text); }};
    choices.OnConfirm = Note("confirm");
    Queue().Show(Template("multiple"), choices);
    Wait(1s);
    Screenshot("popup-choices");

    Tap("anna_berg");

    // The callback appends the text to the same list that Note fills, which makes the order of the
    // two visible.
    EXPECT_THAT(Events(), ElementsAre("anna_berg", "confirm"));
    EXPECT_TRUE(Eventually([] { return !Queue().IsShowingAlert(); }));
}

TEST_F(Popups, OneThatIsNotDismissableStaysAndSpendsTheBackKey)
{
    ChoiceAlertData data;
    data.OnShown = {&Queue(), Note("shown")};
    data.OnConfirm = Note("confirm");
    Queue().Show(Template("stubborn"), data);
    EXPECT_THAT(Events(), ElementsAre("shown"));

    PressBack();
    qobject_cast<ChoiceAlertViewNew*>(Queue().CurrentAlert())->Confirm();

    // Confirming still reports the choice, but with isDismissable false it does not hide the
    // popup.
    EXPECT_THAT(Events(), ElementsAre("confirm"));
    EXPECT_TRUE(Queue().IsShowingAlert());
}

} // namespace
} // namespace Framewell
