#include "platform/engine/controls/InputField.h"
#include "platform/engine/controls/Toggle.h"
#include "tests/framework/UiTest.h"

namespace Framewell {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

class Controls : public UiTest {
protected:
    void SetUp() override
    {
        LoadScreens(R"(AppScreen { id: root; ScrollColumn {
            anchors.fill: parent
            Button { width: parent.width; kind: Button.Primary; text: "New game" }
            SectionTitle { text: "Waiting for opponent" }
            ListRow {
                width: parent.width; title: "Playing with Maya"; subtitle: "Ready to play round 2"
                leading: Avatar { source: "Art/Avatars/avatar_set_10_3"; level: "9" }
                trailing: Label { text: "3 h"; font: Theme.detail; color: Theme.quiet }
            }
            ListRow { width: parent.width; title: "Team play"; leading: RoundIcon { icon: "group"; color: Theme.violet } }
            ListRow { width: parent.width; title: "Sound"; chevron: false; trailing: Switch { isOn: true } }
            TabBar { width: parent.width; Tab { objectName: "left"; text: "Friends"; isOn: true } Tab { text: "World" } }
            Field { objectName: "name"; width: parent.width; icon: "person"; placeholder: "Name" }
            Field { objectName: "password"; width: parent.width; icon: "lock"; placeholder: "Password"; password: true }
            ProgressBar { width: parent.width; fillAmount: 0.7 }
            Row { spacing: 12; Badge { text: "RECORD" } Button { icon: "share"; text: "Share" } IconButton { icon: "settings" } }
            Button { width: parent.width; kind: Button.Quiet; text: "Resign" }
        } })");
    }
};

TEST_F(Controls, FieldsTakeTypingAndFollowTabAndEnter)
{
    auto* password = Find<InputField>("password");
    password->OnSubmit.Subscribe(password, [this](const QString& text) { events.append(text); });

    Tap("name");
    Type("Åsa");
    PressKey(Qt::Key_Tab);
    Type("secret");
    PressKey(Qt::Key_Return);
    Screenshot("controls");

    EXPECT_EQ(Find<InputField>("name")->Text(), "Åsa");
    EXPECT_THAT(Events(), ElementsAre("secret"));

    // Code still sets the text after the player has typed.
    password->SetText("");
    Type("x");
    EXPECT_EQ(password->Text(), "x");
}

TEST_F(Controls, ExactlyOneTabIsOn)
{
    Tap("Friends");
    EXPECT_TRUE(Find<Toggle>("left")->IsOn());
    Tap("World");
    EXPECT_FALSE(Find<Toggle>("left")->IsOn());
}

} // namespace
} // namespace Framewell
