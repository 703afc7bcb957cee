/*
 * Checks when a behaviour's hooks, routines and timed calls run. Probe components write each hook
 * and routine step into one shared list, and the tests load them from QML, advance frames or time,
 * and compare the list with the expected order. Reading the list through the fixture empties it,
 * so a comparison covers what happened since the last one.
 */
#include "platform/engine/time/TimedCall.h"
#include "tests/support/SceneTest.h"

namespace Engine {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {
// Shared by the whole file, since QML creates the probes and no test can hand them a list.
QStringList s_calls;
}

/// Notes each of its calls as its item's name and the call.
class Probe : public Behaviour {
    Q_OBJECT
    Q_PROPERTY(bool late MEMBER m_isLate)

public:
    void Note(const QString& call) const { s_calls.append(Item()->objectName() + ' ' + call); }

    Routine Count()
    {
        Note("now");
        co_await NextFrame();
        Note("frame");
        co_await Pause();
        Note("back");
        co_await EndOfFrame();
        Note("end");
    }

    Routine Pause()
    {
        co_await 1s;
        Note("second");
        whenPaused();
    }

    // Runs inside the inner routine, so a test can deactivate the item while Count waits on it.
    // The empty default keeps the call valid.
    std::function<void()> whenPaused = [] {};
    // Off by default, or every frame would add an entry.
    bool notesUpdates = false;

protected:
    Turn GetTurn() const override { return m_isLate ? Turn::Late : Turn::Normal; }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { notesUpdates ? Note("Update") : void(); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    bool m_isLate = false;
};

namespace {

class Behaviours : public SceneTest {
protected:
    Behaviours()
    {
        // The static registers the type once, though the fixture is built anew for each test.
        static const int type = qmlRegisterType<Probe>("Probes", 1, 0, "Probe");
        Q_UNUSED(type);
        s_calls.clear();
    }

    void Load(const QString& qml) { LoadScene(qml, {"Probes"}); }

    Probe* LoadNestedProbe()
    {
        Load(R"(Item { objectName: "outer"; Item { objectName: "a"; Probe {} } })");
        s_calls.clear();
        return Find<Probe>("a");
    }

    static QStringList Calls() { return std::exchange(s_calls, {}); }
};

TEST_F(Behaviours, AllWakeInTreeOrderBeforeAnyIsEnabled)
{
    // The root's probe comes first in the tree but takes the late turn, so it ends each round of
    // calls. The hidden one wakes but is neither enabled nor started.
    Load(R"(Item {
        objectName: "late"; Probe { late: true }
        Item { objectName: "a"; Probe {} Item { objectName: "hidden"; visible: false; Probe {} } }
        Item { objectName: "b"; Probe {} }
    })");

    EXPECT_THAT(Calls(),
                ElementsAre("a Awake", "hidden Awake", "b Awake", "late Awake", "a OnEnable", "b OnEnable",
                            "late OnEnable", "a Start", "b Start", "late Start"));
}

TEST_F(Behaviours, RunOnlyWhileEveryAncestorIsActive)
{
    LoadNestedProbe()->notesUpdates = true;

    SetActive(Find("outer"), false);
    Step();
    // The item was active already and its parent is still off, so this adds no call.
    SetActive(Find("a"), true);
    EXPECT_THAT(Calls(), ElementsAre("a OnDisable"));

    // A binding in a layout does the same as SetActive, by the next frame.
    Find("outer")->setVisible(true);
    Step();
    EXPECT_THAT(Calls(), ElementsAre("a OnEnable", "a Update"));

    const QPointer<QQuickItem> outer = Find("outer");
    Destroy(outer);
    EXPECT_THAT(Calls(), ElementsAre("a OnDisable", "a OnDestroy"));
    // The hooks have run, but the item itself lives until the next frame.
    EXPECT_TRUE(outer);
    Step();
    EXPECT_FALSE(outer);
}

TEST_F(Behaviours, RoutineWaitsForFramesTimeAndInnerRoutines)
{
    Probe* probe = LoadNestedProbe();

    const RoutineHandle routine = probe->StartRoutine(probe->Count());
    EXPECT_THAT(Calls(), ElementsAre("a now"));
    Step();
    Wait(0.9s);
    EXPECT_THAT(Calls(), ElementsAre("a frame"));
    Wait(0.1s);
    EXPECT_THAT(Calls(), ElementsAre("a second", "a back", "a end"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Behaviours, DeactivationEndsRoutinesButNotTimedCalls)
{
    Probe* probe = LoadNestedProbe();
    probe->whenPaused = [&] { SetActive(Find("outer"), false); };
    probe->StartRoutine(probe->Count());
    TimedCall::After(2s, {probe, [probe] { probe->Note("timed"); }});

    Wait(3s);
    // Turning the item off at "second" ends both routines before "back", while the timed call
    // still comes at 2 s.
    EXPECT_THAT(Calls(), ElementsAre("a now", "a frame", "a second", "a OnDisable", "a timed"));

    probe->StartRoutine(probe->Count());
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Behaviours, RepeatingCallKeepsItsRateAndDoesNotCatchUpAfterAStall)
{
    QObject owner;
    int calls = 0;
    TimedCall call = TimedCall::Repeating(2s, 0.1s, {&owner, [&] { ++calls; }});

    // Calls fall at 2.0 s, 2.1 s and so on up to 3.0 s, which makes 11. The 60 s step then adds
    // one call, not 600.
    Wait(3s);
    EXPECT_EQ(calls, 11);
    Step(60s);
    Step();
    EXPECT_EQ(calls, 12);
    call.Cancel();
    Wait(1s);
    EXPECT_EQ(calls, 12);
}

} // namespace
} // namespace Engine

#include "BehaviourTest.moc"
