/*
 * Drives tweens, sequences and clips on one box by stepping the clock, so the expected values can
 * be worked out from the time passed. The fixture loads the box with a player of two clips and
 * holds the counter that completion callbacks raise. A tween without an ease of its own slows
 * towards its end: halfway through its time it has covered three quarters of its way.
 */
#include "platform/engine/animation/AnimationPlayer.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/scene/Transform.h"
#include "tests/support/SceneTest.h"

namespace Engine {
namespace {

using namespace Testing;

class Animation : public SceneTest {
protected:
    void SetUp() override
    {
        LoadScene(R"(Item {
            anchors.fill: parent
            Item { id: box; objectName: "box"; width: 100; height: 100; anchors.centerIn: parent
                AnimationPlayer {
                    Clip { name: "in"; ClipTrack { target: box; property: "offsetY"; times: [0, 1]; values: [0, 80]; easing: Easing.Linear } }
                    Clip { name: "idle"; loops: true; ClipTrack { target: box; property: "scale"; times: [0, 1]; values: [1, 2]; easing: Easing.Linear } }
                }
            }
        })");
        box = Find("box");
    }

    QQuickItem* box = nullptr;
    int completions = 0;
};

TEST_F(Animation, TweenEasesOutFromTheValueAtTheEndOfItsDelay)
{
    Tweens::LocalMoveY(box, 200, 1s).SetDelay(1s).OnComplete({box, [this] { ++completions; }});
    // Moved after the tween is made but before its delay ends, so the tween starts from 100. At
    // 1.5 s it is half done and stands at 100 + 0.75 * 100 = 175.
    SetLocalPosition(box, {0, 100});

    Step(1.5s);
    EXPECT_EQ(WorldPosition(box), QPointF(0, 175));
    EXPECT_EQ(box->mapToItem(Scene::Root(), {50, 50}), QPointF(320, 578 - 175));
    // Deactivating the item does not stop its tween.
    SetActive(box, false);
    Wait(1s);
    EXPECT_EQ(LocalPosition(box), QPointF(0, 200));
    EXPECT_EQ(completions, 1);
}

TEST_F(Animation, KilledAndOrphanedTweensNeverComplete)
{
    Tweens::Fade(box, 0, 1s).OnComplete({Scene::Root(), [this] { ++completions; }});
    Step(0.5s);
    Tween::KillAll(box);
    Step(1s);
    EXPECT_DOUBLE_EQ(box->opacity(), 0.25);

    // The callback's owner is the root, which lives on, so it is the loss of the tween's target
    // that silences it.
    Tweens::Fade(box, 0, 1s).OnComplete({Scene::Root(), [this] { ++completions; }});
    Destroy(box);
    Wait(2s);
    EXPECT_EQ(completions, 0);
}

TEST_F(Animation, SequenceChainsJoinsLoopsAndRestarts)
{
    int calls = 0;
    Sequence sequence(box);
    // One pass lasts 3 s: scale 1 to 2 with the fade beside it, the callback at 1 s, a pause, then
    // scale 2 to 4.
    sequence.Append(Tweens::Scale(box, 2, 1s).SetEase(Ease::Linear))
        .Join(Tweens::Fade(box, 0, 0.5s))
        .AppendCallback({box, [&] { ++calls; }})
        .AppendInterval(1s)
        .Append(Tweens::Scale(box, 4, 1s).SetEase(Ease::Linear))
        .SetLoops(2)
        .OnComplete({box, [this] { ++completions; }});

    Step(2.5s);
    EXPECT_DOUBLE_EQ(box->scale(), 3);
    EXPECT_DOUBLE_EQ(box->opacity(), 0);
    // Crosses from 2.5 s to 3.5 s, which is half a second into the second pass.
    Step(1s);
    EXPECT_DOUBLE_EQ(box->scale(), 1.5);
    Step(10s);
    EXPECT_DOUBLE_EQ(box->scale(), 4);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(completions, 1);

    sequence.Restart();
    EXPECT_DOUBLE_EQ(box->scale(), 1);
    EXPECT_DOUBLE_EQ(box->opacity(), 1);
    EXPECT_TRUE(sequence.IsPlaying());
}

TEST_F(Animation, YoyoEndsWhereItBegan)
{
    Tweens::Scale(box, 2, 1s).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    // A quarter of the way back: 2 - 0.25 = 1.75.
    Step(1.25s);
    EXPECT_DOUBLE_EQ(box->scale(), 1.75);
    Step(1s);
    EXPECT_DOUBLE_EQ(box->scale(), 1);
}

TEST_F(Animation, QueuedClipFollowsAndLoops)
{
    auto* player = Find<AnimationPlayer>("box");
    player->Play("in");
    player->PlayQueued(player->Find("idle"));

    Step(0.5s);
    EXPECT_EQ(Offset(box), QPointF(0, 40));
    Step(0.5s);
    // The first clip has just ended, so all of this goes to the looping one: two rounds and a
    // quarter.
    Step(2.25s);
    EXPECT_TRUE(player->IsPlaying(player->Find("idle")));
    EXPECT_EQ(Offset(box), QPointF(0, 80));
    EXPECT_DOUBLE_EQ(box->scale(), 1.25);
}

} // namespace
} // namespace Engine
