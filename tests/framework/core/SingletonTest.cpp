/*
 * Checks how Singleton finds, creates and gives up its object, then the timed calls of
 * BehaviourBase and the switch of the debug log. Counter joins both bases and counts its calls.
 * The fixture turns the log on first, because the singleton tests read the reports from logLines.
 */
#include "framework/core/Singleton.h"
#include "framework/core/BehaviourBase.h"
#include "tests/support/EngineTest.h"

namespace Framewell {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class Counter : public BehaviourBase, public Singleton<Counter> {
public:
    void Count() { ++count; }
    void CountTen() { count += 10; }

    int count = 0;
};

// Lets a test show that Instance also finds an object of a derived class.
class DerivedCounter : public Counter { };

class Singletons : public EngineTest {
protected:
    Singletons() { SwitchLog("on"); }

    static void SwitchLog(const std::optional<QString>& value)
    {
        // The value is captured by copy, since the reader may outlive this call. Other keys are
        // answered as not set.
        Debug::ReadParametersWith([value](const QString& key) { return key == "debug.log" ? value : std::nullopt; });
    }
};

TEST_F(Singletons, FirstObjectOfTheSceneWinsAndASecondIsReportedOnce)
{
    auto* first = AddComponent<DerivedCounter>(Scene::CreateObject("first"));
    AddComponent<Counter>(Scene::CreateObject("second"));

    EXPECT_EQ(Counter::Instance(), first);
    EXPECT_EQ(Counter::Instance(), first);
    ASSERT_EQ(logLines.size(), 1);
    EXPECT_TRUE(logLines[0].startsWith("[Singleton] Something went really wrong"));
}

TEST_F(Singletons, MissingObjectIsCreatedOnceAndNeverAgain)
{
    Counter* created = Counter::Instance();
    EXPECT_TRUE(created->Item()->objectName().startsWith("(singleton) "));
    EXPECT_EQ(Counter::Instance(), created);

    // Once the created object is gone, Instance returns null and logs that, instead of creating
    // another.
    Destroy(created->Item());
    Step();
    EXPECT_EQ(Counter::Instance(), nullptr);
    EXPECT_TRUE(logLines.last().contains("already destroyed on application quit"));
}

TEST_F(Singletons, CancelInvokeEndsTheCallsOfThatMethodOnly)
{
    Counter* counter = Counter::Instance();
    counter->InvokeRepeating(&Counter::Count, 2s, 0.5s);
    counter->Invoke(&Counter::Count, 5s);
    counter->Invoke(&Counter::CountTen, 5s);

    // Count runs at 2, 2.5 and 3 seconds, which makes 3. CancelInvoke drops the repetition as well
    // as the single call at 5 seconds, but CountTen still runs: 3 + 10 = 13.
    Wait(3s);
    counter->CancelInvoke(&Counter::Count);
    Wait(5s);

    EXPECT_EQ(counter->count, 13);
}

TEST_F(Singletons, LogWritesOnlyWhileTheSwitchIsExactlyOn)
{
    for (const auto& value : std::initializer_list<std::optional<QString>>{std::nullopt, "ON", "true", "1"}) {
        SwitchLog(value);
        Debug::Log("line");
        Debug::LogError("line");
        Debug::LogException(std::runtime_error("line"));
    }
    EXPECT_THAT(logLines, IsEmpty());

    SwitchLog("on");
    Debug::LogException(std::runtime_error("broken"));
    EXPECT_THAT(logLines, ElementsAre("std::runtime_error: broken"));
}

} // namespace
} // namespace Framewell
