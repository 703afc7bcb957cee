/*
 * Runs the visual effects in small scenes, moves time on with Step and Wait, and checks what they
 * leave on the items: text, offset, opacity, scale and rotation. The exact waits matter, since
 * several checks fall between two phases of an animation. The mesh effect is tested without
 * drawing, on a geometry built by hand.
 */
#include "framework/effects/AnimateLabel.h"
#include "framework/effects/MeshEffect.h"
#include "framework/effects/UIAnimator.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Transform.h"
#include "tests/support/SceneTest.h"

namespace Framewell {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

class Effects : public SceneTest {
protected:
    void Load(const QString& items) { LoadScene("Ground { anchors.fill: parent; " + items + " }", {"Vorlex.Ui"}); }
};

TEST_F(Effects, ANumberRollsOneStepAFrameAndTheLatestRollWins)
{
    Load(R"(Label { objectName: "number"; AnimateLabel {} })");
    auto* label = Find<Label>("number");
    auto* roller = Find<AnimateLabel>("number");

    // The first argument is the target and the second the start: 500 falls to 0 in 2 seconds,
    // about 4.2 a frame at 60 frames a second, so 496 and 492. The first step is taken at once.
    roller->Animate(0, 500, 2s);
    EXPECT_EQ(label->Text(), "496");
    Step();
    EXPECT_EQ(label->Text(), "492");

    // Spread over 1.5 seconds, 3 would be far less than 1 a frame. A step is at least 1, so the
    // label reaches 3 on the third frame and stays there.
    roller->Animate(3, 0, 1.5s);
    QStringList shown;
    for (int frame = 0; frame < 4; ++frame, Step())
        shown.append(label->Text());
    EXPECT_THAT(shown, ElementsAre("1", "2", "3", "3"));

    roller->Animate(5, 500, 1s);
    // Hiding the label leaves the running roll at its target, 5, and a roll begun while hidden
    // changes nothing.
    SetActive(label, false);
    roller->Animate(9, 0, 1s);
    EXPECT_EQ(label->Text(), "5");
}

TEST_F(Effects, ALabelBobsOnlyWhileItsButtonIsHeld)
{
    Load(R"(Tappable { objectName: "button"; anchors.centerIn: parent; width: 200; height: 80
        BobbingButton {} Label { objectName: "caption" } })");
    const auto height = [this] { return Offset(Find("caption")).y(); };

    TouchDown({0, 0});
    EXPECT_EQ(height(), -2);
    // The button is 80 high, so 200 from its centre is outside: the caption goes back although the
    // finger is still down.
    TouchMove({0, 200});
    EXPECT_EQ(height(), 0);
    TouchMove({0, 0});
    EXPECT_EQ(height(), -2);
    TouchUp();
    Find<Button>("button")->SetInteractable(false);
    TouchDown({0, 0});
    EXPECT_EQ(height(), 0);
}

TEST_F(Effects, APulseComesThreeTimes)
{
    Load(R"(Card { objectName: "halo"; PulseAnimation {} })");
    // A round takes 0.3 + 2 + 2.2 = 4.5 seconds, so the halo is looked for at 0.3, 4.8, 9.3 and
    // 13.8 seconds. By the last one the three pulses are over.
    for (const bool isPulsing : {true, true, true, false}) {
        Wait(0.3s);
        EXPECT_EQ(Find("halo")->opacity() > 0, isPulsing);
        Wait(2s);
        EXPECT_EQ(Find("halo")->opacity(), 0);
        EXPECT_EQ(Find("halo")->scale(), 1.5);
        Wait(2.2s);
    }
}

TEST_F(Effects, ElementsEnterOneAfterAnotherEachTimeThePanelShows)
{
    Load(R"(Item { objectName: "panel"
        UIAnimator { startOn: UIAnimator.OnEnable; overlapAnimations: false; elements: [first, second] }
        Item { id: a; objectName: "a"; UIAnimatorElement { id: first; graphicToFade: a; scaleFromPercent: 50 } }
        Item { objectName: "b"; UIAnimatorElement { id: second; moveFromDistance: Qt.point(0, 40) } } })");
    // At 0.3 seconds a has not begun. At 0.72 it is done and b has not moved yet, and at 1.17 b is
    // in place. Switching the panel off and on must start all this from the beginning.
    for (int showing = 0; showing < 2; ++showing) {
        Wait(0.3s);
        EXPECT_EQ(Find("a")->opacity(), 0);
        EXPECT_EQ(Find("a")->scale(), 0.5);
        Wait(0.42s);
        EXPECT_EQ(Find("a")->opacity(), 1);
        EXPECT_EQ(Offset(Find("b")), QPointF(0, -40));
        Wait(0.45s);
        EXPECT_EQ(Offset(Find("b")), QPointF());
        SetActive(Find("panel"), false);
        SetActive(Find("panel"), true);
    }
}

TEST_F(Effects, TheSpinnerFadesInAndTurnsClockwise)
{
    Load("Spinner { anchors.centerIn: parent }");
    const QQuickItem* arc = Find("Spinner")->childItems().first();
    const qreal before = arc->rotation();
    // 90 degrees in a quarter of a second make one turn a second, and a growing rotation is
    // clockwise in Qt Quick.
    Step(0.25s);
    EXPECT_NEAR(arc->rotation() - before, 90, 0.01);
    EXPECT_LT(Find("Spinner")->opacity(), 1);
    Step(0.25s);
    EXPECT_EQ(Find("Spinner")->opacity(), 1);
    Screenshot("spinner");
}

TEST_F(Effects, TheFrameRateIsTheMeanOfHalfASecond)
{
    Load("Label { FPSDisplay {} }");
    for (int frame = 0; frame < 25; ++frame)
        Step(0.05s);
    EXPECT_TRUE(Sees("20.00 FPS"));
}

struct ReplaceFirstCorner : MeshEffect {
    MeshMode GetMode() const override { return MeshMode::Quads; }
    // The y of the first corner carries the index to read, and at() throws when that lies beyond
    // the list.
    void ModifyVertices(std::vector<Vertex>& verts) override { verts.at(0) = verts.at(size_t(verts[0].y)); }
};

TEST_F(Effects, AMeshEffectBuildsWholeQuadsAndSurvivesABadIndex)
{
    auto* effect = AddComponent<ReplaceFirstCorner>(Scene::CreateObject("graphic"));
    const auto rebuilt = [effect](float indexToRead) {
        QSGGeometry mesh(QSGGeometry::defaultAttributes_TexturedPoint2D(), 5);
        for (int index = 0; index < mesh.vertexCount(); ++index)
            mesh.vertexDataAsTexturedPoint2D()[index].set(float(index), indexToRead, 0, 0);
        effect->ModifyMesh(mesh);
        std::vector<float> xs;
        // The mesh is read anew after ModifyMesh, which can change the number of vertices, here
        // from 5 to 6.
        for (const auto& vertex : std::span(mesh.vertexDataAsTexturedPoint2D(), size_t(mesh.vertexCount())))
            xs.push_back(vertex.x);
        return xs;
    };
    // Six vertices are two triangles, 3 2 1 and 1 4 3, which share two corners as the halves of a
    // quad do. With index 9 the exception leaves the mesh as it was.
    EXPECT_THAT(rebuilt(4), ElementsAre(3, 2, 1, 1, 4, 3));
    EXPECT_THAT(rebuilt(9), ElementsAre(0, 1, 2, 3, 4));
}

} // namespace
} // namespace Framewell
