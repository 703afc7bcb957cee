/*
 * Checks a text field with two kinds of keyboard: an on-screen one, played by TouchKeyboard, and
 * real keys. The on-screen keyboard is opened with an object name and two method names, and its
 * edits come back as messages to that object, which Report sends. Real keys type in the field
 * itself. The last tests cover handlers that throw and the flash of an invalid field.
 */
#include "framework/input/NativeKeyboardManager.h"
#include "platform/engine/scene/Transform.h"
#include "tests/framework/UiTest.h"

#include <stdexcept>
#include <utility>

namespace Framewell {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

/// A phone's on-screen keyboard, which notes the calls it gets.
struct TouchKeyboard : Platform::Keyboard {
    bool isPhysical() const override { return false; }
    // Derived from the calls: not visible before the first one, nor after a hide.
    bool isVisible() const override { return !calls.isEmpty() && calls.last() != "hide"; }
    void showKeyboard(const QString& type, int limit, const QString& text, const QString& objectName,
                      const QString& textMethod, const QString& sendMethod) override
    {
        // The parts are joined by spaces, so an empty text shows as two spaces in a row.
        calls.append(QStringList{type, QString::number(limit), text, objectName, textMethod, sendMethod}.join(' '));
    }
    void hideKeyboard() override { calls.append("hide"); }

    QStringList calls;
};

class TextInput : public UiTest {
protected:
    // The settings are QML put in place of %1, and can hold properties as well as child items.
    // "keys" is the object that Report sends to.
    NativeInputField* LoadField(const QString& settings)
    {
        LoadScene(QString(R"(Item { anchors.fill: parent
            Item { objectName: "keys"; NativeKeyboardManager {} }
            Field { id: field; objectName: "field"; width: 400; %1 } })")
                      .arg(settings),
                  {"Vorlex.Ui"});
        return Find<NativeInputField>("field");
    }

    void Report(const QString& method, const QString& text = {})
    {
        Scene::SendMessage("keys", method, text);
        Step();
    }
};

TEST_F(TextInput, AnOnScreenKeyboardEditsTheTouchedFieldThroughMessages)
{
    // Declaring the keyboard is enough for the calls to reach it; nothing hands it over.
    TouchKeyboard keyboard;
    auto* field = LoadField(R"(contentType: NativeInputField.EmailAddress; maximumLength: 40; text: "a";
        KeyboardManager { contentToAnimate: field })");
    // Notes the field's text beside the new one. The event comes before the field changes, hence
    // "a > ab".
    field->OnTextUpdated.Subscribe(field, [&](const QString& text) { events.append(field->Text() + " > " + text); });

    // No field is being edited yet, so this message must change nothing.
    Report("TextUpdated", "too early");
    Tap("field");
    EXPECT_THAT(keyboard.calls, ElementsAre("hide", "Email 40 a keys TextUpdated Send"));
    Type("not through the editor");
    Report("TextUpdated", "ab");
    EXPECT_THAT(Events(), ElementsAre("a > ab"));
    EXPECT_EQ(field->Text(), "ab");
    EXPECT_EQ(Offset(field), QPointF()) << "Android makes room by itself";

    keyboard.calls.clear();
    // While no handler is subscribed, Send leaves the keyboard alone. Once a handler empties the
    // field, the keyboard is hidden and opened again with the new, empty text.
    Report("Send");
    EXPECT_THAT(keyboard.calls, ElementsAre());
    field->OnSend.Subscribe(field, [field] { field->SetText(""); });
    Report("Send");
    EXPECT_THAT(keyboard.calls, ElementsAre("hide", "Email 40  keys TextUpdated Send"));

    SetActive(field, false);
    EXPECT_FALSE(keyboard.isVisible());
}

TEST_F(TextInput, RealKeysTypeInPlaceWithinTheFilterAndTheLimit)
{
    auto* field = LoadField("maximumLength: 8; CharacterValidator {}");
    field->OnSend.Subscribe(Note("sent"));

    Tap("field");
    // The lone accent and the emoji are refused, which leaves "é-+ b" with 5 characters. After the
    // step to the left, typing goes on before the b: the emoji is refused again, a, 1 and 2 fill
    // the field to 8, and 3 and 4 no longer fit.
    Type("é-+ \u0301😀b");
    PressKey(Qt::Key_Left);
    Type("😀a1234");
    PressKey(Qt::Key_Return);

    EXPECT_EQ(field->Text(), "é-+ a12b");
    EXPECT_THAT(Events(), ElementsAre("sent"));
}

TEST_F(TextInput, AHandlerThatThrowsIsLoggedAndTheFieldGoesOnTypingAndSending)
{
    AllowWarning("injected");
    auto* field = LoadField("");
    bool typingFails = true;
    bool sendingFails = true;
    // The exchange makes the handler throw on its first call and work from then on.
    field->OnTextUpdated.Subscribe(field, [&](const QString&) {
        if (std::exchange(typingFails, false))
            throw std::runtime_error("injected while typing");
    });
    field->OnSend.Subscribe(field, [&] {
        if (std::exchange(sendingFails, false))
            throw std::runtime_error("injected while sending");
    });
    field->OnSubmit.Subscribe(field, [this](const QString& text) { events.append("sent " + text); });

    Tap("field");
    Type("a");
    Type("b");
    PressKey(Qt::Key_Return);
    // The handler of OnSend threw on the first Return, so nothing was submitted. The second Return
    // sends both letters, also the one whose handler threw.
    EXPECT_THAT(Events(), ElementsAre());
    PressKey(Qt::Key_Return);

    EXPECT_THAT(Events(), ElementsAre("sent ab"));
    EXPECT_THAT(
        allowedWarningsSeen,
        ElementsAre("Unhandled exception: injected while typing", "Unhandled exception: injected while sending"));
}

TEST_F(TextInput, AnInvalidFieldFlashesAndRecovers)
{
    auto* field = LoadField("");
    const auto* frame = field->property("frame").value<QQuickItem*>();
    const QVariant valid = frame->property("color");

    field->SetAsValid(false);
    // The flash is still on at 0.9 seconds and over at 1.6. Setting the field valid ends the
    // second flash early, colour and scale both, by the next frame.
    Wait(0.9s);
    EXPECT_NE(frame->property("color"), valid);
    Wait(0.7s);
    EXPECT_EQ(frame->property("color"), valid);

    field->SetAsValid(false);
    Step();
    EXPECT_NE(frame->scale(), 1);
    field->SetAsValid(true);
    Step();
    EXPECT_EQ(frame->property("color"), valid);
    EXPECT_EQ(frame->scale(), 1);
}

} // namespace
} // namespace Framewell
