#include "platform/desktop/DeviceProfile.h"
#include "platform/engine/controls/InputField.h"
#include "platform/engine/controls/Toggle.h"
#include "tests/framework/UiTest.h"

#include <QQuickWindow>

#include <algorithm>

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

/// On the tablet the canvas is scaled to the window, so that a face rarely starts on a whole pixel.
class ScaledLook : public UiTest {
protected:
    void SetUp() override
    {
        deviceSettings.profile = Platform::DeviceProfile::Tablet();
        RestartRun();
        LoadScreens(R"(AppScreen { id: root; TabletScaler {}
            Item { objectName: "faces"; width: parent.width; height: parent.height
                Repeater { model: 8; Slab {
                    objectName: "slab" + index; x: 20.3 + index * 101.7; y: 40.6 + index * 13.1; width: 90.4
                    height: 72.2; radius: 12 + index * 2; color: "white"; edgeColor: "black" } }
                Repeater { model: 8; Card {
                    objectName: "card" + index; x: 20.3 + index * 101.7; y: 300.6 + index * 13.1; width: 90.4
                    height: 66.2; radius: 12 + index * 2; color: "white" } }
            }
            SlabFace { objectName: "fading"; x: 500.3; y: 600.6; width: 120; height: 126; radius: 12; color: "white"
                edgeColor: "black"; edge: 6; opacity: 0.5 }
            Item { objectName: "clip"; x: 100.3; y: 600.6; width: 300; height: 200; clip: true
                Item { objectName: "clipped"
                    Card { objectName: "cut"; x: 200; y: 50; width: 200; height: 100; color: "white" }
                    Card { objectName: "below"; x: 50; y: 250; width: 200; height: 100; color: "white" }
                    Card { objectName: "left"; x: -200; y: 50; width: 150; height: 100; color: "white" } }
            }
        })");
    }

    /// Where an item lies in the picture of the window, less `edge` at its bottom.
    static QRectF InPixels(const QImage& picture, const QQuickItem* item, qreal edge = 0)
    {
        const qreal toPixels = picture.height() / item->window()->height();
        const QRectF inWindow = item->mapRectToScene(QRectF(0, 0, item->width(), item->height() - edge));
        return {inWindow.topLeft() * toPixels, inWindow.size() * toPixels};
    }

    /// The pixels of a white face, less its antialiased outline, that show something darker through it.
    static int SeamPixels(const QImage& picture, const QQuickItem* item, qreal edge)
    {
        const QRectF face = InPixels(picture, item, edge);
        const qreal radius = item->property("radius").toReal() * picture.height() / item->window()->height();
        const auto onFace = [&](qreal x, qreal y) {
            const qreal dx = std::max({face.left() + radius - x, 0.0, x - face.right() + radius});
            const qreal dy = std::max({face.top() + radius - y, 0.0, y - face.bottom() + radius});
            return dx * dx + dy * dy < (radius - 2) * (radius - 2);
        };
        int seam = 0;
        for (int y = qCeil(face.top()); y < face.bottom(); ++y) {
            for (int x = qCeil(face.left()); x < face.right(); ++x) {
                if (onFace(x + 0.5, y + 0.5) && qGray(picture.pixel(x, y)) < 200)
                    ++seam;
            }
        }
        return seam;
    }
};

TEST_F(ScaledLook, ARoundedFaceShowsNoSeamOfWhatLiesBelow)
{
    // Drawn once where they are, and again after a slide has moved them, as a screen's slide does.
    (void)Grab();
    Find("faces")->setX(0.37);
    Wait(0.1s);
    const QImage picture = Screenshot("ScaledLook");
    for (int index = 0; index < 8; ++index) {
        // A slab's dark edge lies below its face; a card lies on the ground.
        EXPECT_EQ(SeamPixels(picture, Find("slab" + QString::number(index)), 6), 0) << "slab " << index;
        EXPECT_EQ(SeamPixels(picture, Find("card" + QString::number(index)), 0), 0) << "card " << index;
    }
}

TEST_F(ScaledLook, AFaceDrawsNothingOutsideTheItemsThatClipIt)
{
    // Half of one card lies beyond the right side of the clipping item, one lies wholly below it and one to its left,
    // half out of the window. They are drawn where they are, and again after they have moved.
    (void)Grab();
    Find("clipped")->setX(0.37);
    Wait(0.1s);
    const QImage picture = Screenshot("ClippedFaces");
    const QRectF clip = InPixels(picture, Find("clip"));
    int inside = 0;
    int outside = 0;
    for (const char* name : {"cut", "below", "left"}) {
        const QRectF face = InPixels(picture, Find(name)).adjusted(2, 2, -2, -2) & QRectF(picture.rect());
        for (int y = qCeil(face.top()); y < face.bottom(); ++y) {
            for (int x = qCeil(face.left()); x < face.right(); ++x) {
                if (qGray(picture.pixel(x, y)) > 200)
                    ++(clip.contains(x + 0.5, y + 0.5) ? inside : outside);
            }
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 0);
}

TEST_F(ScaledLook, AFadingFaceFadesWithItsEdgeAsOne)
{
    // The face covers its edge but for the edge's last rows: no part of the face shows the edge through it.
    const QImage picture = Grab();
    const QRectF face = InPixels(picture, Find("fading"), 6);
    const int x = qRound(face.center().x());
    const QRgb top = picture.pixel(x, qCeil(face.top()) + 2);
    for (int y = qCeil(face.top()) + 2; y < face.bottom() - 2; ++y)
        EXPECT_NEAR(qGray(picture.pixel(x, y)), qGray(top), 2) << "row " << y - face.top();
}

} // namespace
} // namespace Framewell
