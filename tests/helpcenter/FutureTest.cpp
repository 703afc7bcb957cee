/*
 * Checks how a future moves from Pending, through Processing when it has work to do, to Success or
 * Error, and on which thread and in which frame its callbacks run. On the main thread callbacks
 * run at once. From other threads they go through the scene's Dispatcher and wait for a frame,
 * which the tests produce with Step. Checks made before a Step therefore show what must not have
 * happened yet.
 */
#include "helpcenter/core/Future.h"
#include "tests/support/SceneTest.h"

#include <QThread>

#include <thread>

namespace QorCenterTool {
namespace {

using namespace Testing;

/// Counts the calls that reach it, as a view would.
class Listener : public QObject {
public:
    // Keeps the state seen during the call, so a test can check both how often and in which state
    // it was called.
    void Heard(IFuture<int>& future) { calls.push_back(future.State()); }
    void Throw(IFuture<int>&) { throw std::runtime_error("a callback failed"); }
    std::vector<FutureState> calls;
};

class Futures : public SceneTest {
protected:
    Futures() { LoadScene("Item { Dispatcher {} }", {"Vorlex.HelpCenter"}); }

    /// Frames until the condition holds, in real time, for work on pool threads.
    bool Until(const std::function<bool()>& condition)
    {
        // At least two seconds in total. Each round steps first, because results from pool threads
        // are delivered only in a frame.
        for (int frame = 0; frame < 2000; ++frame) {
            Step();
            if (condition())
                return true;
            QThread::msleep(1);
        }
        return false;
    }

    static std::exception_ptr Failure() { return std::make_exception_ptr(std::runtime_error("no answer")); }

    Listener listener;
};

// Every callback is registered before the future ends. The success and complete callbacks are
// registered twice, yet one entry is expected from each.
TEST_F(Futures, EachCallbackRunsOnceOnTheSideOnWhichTheFutureEnds)
{
    struct Case {
        bool succeeds;
        std::vector<FutureState> heardBySuccess, heardByError, heardByComplete;
    };
    const std::vector<Case> cases{{true, {FutureState::Success}, {}, {FutureState::Success}},
                                  {false, {}, {FutureState::Error}, {FutureState::Error}}};
    for (const Case& test : cases) {
        Listener onSuccess, onError, onComplete;
        auto future = Future<int>::Create();
        // Registered twice: still called once.
        future->OnSuccess({&onSuccess, &Listener::Heard}).OnSuccess({&onSuccess, &Listener::Heard});
        future->OnError({&onError, &Listener::Heard});
        future->OnComplete({&onComplete, &Listener::Heard}).OnComplete({&onComplete, &Listener::Heard});
        // Runs on the main thread, so the callbacks have been called by the time it returns and no
        // Step is needed before the checks.
        test.succeeds ? future->Assign(7) : future->Fail(Failure());

        EXPECT_EQ(onSuccess.calls, test.heardBySuccess);
        EXPECT_EQ(onError.calls, test.heardByError);
        EXPECT_EQ(onComplete.calls, test.heardByComplete);
    }
}

TEST_F(Futures, AFinishedFutureCallsANewCallbackAtOnceOnlyOnItsOwnSide)
{
    auto failed = Future<int>::Create();
    failed->Fail(Failure());
    Listener onSuccess, onComplete;
    // The future has already failed, so this callback is not called, while the one for completion
    // is called during its registration.
    failed->OnSuccess({&onSuccess, &Listener::Heard});
    failed->OnComplete({&onComplete, &Listener::Heard});

    EXPECT_TRUE(onSuccess.calls.empty());
    EXPECT_EQ(onComplete.calls, std::vector{FutureState::Error});
    EXPECT_THROW((void)failed->Value(), InvalidOperation);
}

TEST_F(Futures, MisuseThrowsWithItsMessageAndStartsNothing)
{
    auto future = Future<int>::Create();
    future->Assign(1);
    // Returns the text of the exception, or a fixed phrase if none came, so that a missing throw
    // shows up as an ordinary mismatch. An exception of another type is not caught here.
    const auto messageOf = [](const std::function<void()>& misuse) {
        try {
            misuse();
        } catch (const InvalidOperation& error) {
            return std::string(error.what());
        }
        return std::string("nothing thrown");
    };
    bool hasRun = false;
    EXPECT_EQ(messageOf([&] { future->Process([&] { return hasRun = true, 2; }); }),
              "Cannot process a future that isn't in the Pending state.");
    EXPECT_EQ(messageOf([&] { future->Assign(2); }),
              "Cannot assign a value to a future that isn't in the Pending state.");
    EXPECT_EQ(messageOf([&] { future->Fail(Failure()); }), "Cannot fail future that isn't in the Pending state.");
    EXPECT_EQ(messageOf([&] { (void)future->Error(); }), "error is not available unless state is Error.");
    // Gives a pool thread time to run the refused work, so hasRun would show it if it had been
    // started after all.
    QThread::msleep(20);
    EXPECT_FALSE(hasRun);
    // The refused Assign(2) left the first value in place.
    EXPECT_EQ(future->Value(), 1);
}

TEST_F(Futures, WorkOnAPoolThreadReportsOnTheMainThreadInALaterFrame)
{
    const auto mainThread = std::this_thread::get_id();
    // A default id belongs to no running thread, so it stands for "not heard yet" in the wait
    // below.
    std::thread::id heardOn;
    auto future = Future<int>::Create();
    future->OnSuccess(Future<int>::Callback::Unowned([&](IFuture<int>& done) {
        heardOn = std::this_thread::get_id();
        EXPECT_EQ(done.Value(), 42);
    }));
    future->Process([] {
        // Keeps the work going while the test thread looks at the Processing state.
        QThread::msleep(20);
        return 42;
    });
    EXPECT_EQ(future->State(), FutureState::Processing);

    ASSERT_TRUE(Until([&] { return heardOn != std::thread::id(); }));
    EXPECT_EQ(heardOn, mainThread);

    auto failing = Future<int>::Create();
    failing->OnError({&listener, &Listener::Heard});
    failing->Process([]() -> int { throw std::runtime_error("no network"); });
    ASSERT_TRUE(Until([&] { return !listener.calls.empty(); }));
    EXPECT_EQ(listener.calls, std::vector{FutureState::Error});
    // The exception thrown on the pool thread is stored in the future and keeps its type when
    // rethrown here.
    EXPECT_THROW(std::rethrow_exception(failing->Error()), std::runtime_error);
}

TEST_F(Futures, ACallbackRegisteredOffTheMainThreadWaitsForTheNextFrame)
{
    auto future = Future<int>::Create();
    future->Assign(3);
    std::thread worker([&] { future->OnSuccess({&listener, &Listener::Heard}); });
    // After the join the registration is complete, so the empty list shows that the callback is
    // queued and not merely late.
    worker.join();
    EXPECT_TRUE(listener.calls.empty());
    Step();
    EXPECT_EQ(listener.calls, std::vector{FutureState::Success});
}

// In the first frame the first future's success callback throws. That skips its second callback
// and ends the flush before the other future is assigned. The next frame goes on with the second
// action; the first is not repeated, so its remaining callback is never called.
TEST_F(Futures, AThrowingCallbackStopsItsFlushAndLeavesTheQueueForTheNextFrame)
{
    AllowWarning("a callback failed");
    Listener thrower, later, other;
    auto first = Future<int>::Create();
    auto second = Future<int>::Create();
    first->OnSuccess({&thrower, &Listener::Throw}).OnSuccess({&later, &Listener::Heard});
    second->OnSuccess({&other, &Listener::Heard});
    std::thread worker([&] {
        Dispatcher::InvokeAsync([&] { first->Assign(1); });
        Dispatcher::InvokeAsync([&] { second->Assign(2); });
    });
    // Both actions must be queued, in this order, before the first frame.
    worker.join();

    Step();
    EXPECT_TRUE(later.calls.empty());
    EXPECT_TRUE(other.calls.empty());
    Step();
    EXPECT_EQ(other.calls, std::vector{FutureState::Success});
    EXPECT_TRUE(later.calls.empty());
}

TEST_F(Futures, ManyFuturesOnManyThreadsEachReportOnce)
{
    constexpr int kFutures = 200;
    std::vector<std::shared_ptr<Future<int>>> futures;
    // One counter per future. Each future's value is its own index, so a callback finds its
    // counter through the value. No lock is needed because the callbacks run on the main thread.
    std::vector<int> heard(kFutures, 0);
    for (int index = 0; index < kFutures; ++index) {
        auto future = Future<int>::Create();
        future->Process([index] { return index; });
        // Some finish before this, some after: either way once.
        future->OnComplete(Future<int>::Callback::Unowned([&heard](IFuture<int>& done) { ++heard.at(done.Value()); }));
        futures.push_back(std::move(future));
    }
    ASSERT_TRUE(Until([&] { return std::ranges::count(heard, 1) == kFutures; }));
    // The wait ends when every counter stands at one; another frame gives a repeated call the
    // chance to show.
    Step();
    EXPECT_EQ(std::ranges::count(heard, 1), kFutures);
}

TEST_F(Futures, WithoutADispatcherPostedActionsAreDropped)
{
    // A second dispatcher does not take the place of the one the scene already has.
    auto* second = Engine::AddComponent<Dispatcher>(Engine::Scene::Root());
    Step();
    EXPECT_NE(Dispatcher::Instance(), second);

    Engine::Destroy(Engine::GetComponentInChildren<Dispatcher>(Engine::Scene::Root()));
    Step();
    bool hasRun = false;
    // With the dispatcher destroyed there is no queue to hold the action, so it is dropped and not
    // kept for later.
    Dispatcher::InvokeAsync([&] { hasRun = true; });
    Step();
    EXPECT_FALSE(hasRun);
    EXPECT_EQ(Dispatcher::Instance(), nullptr);
}

} // namespace
} // namespace QorCenterTool
