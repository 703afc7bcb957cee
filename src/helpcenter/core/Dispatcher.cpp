#include "helpcenter/core/Dispatcher.h"

#include "helpcenter/core/QorLogger.h"
#include "platform/engine/scene/Scene.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace QorCenterTool {
namespace {

/// Pool threads may still post while the program ends, so this is made once and never destroyed.
struct Shared {
    std::mutex LockObject;
    std::deque<Dispatcher::Action> Actions;
    std::atomic<Dispatcher*> instance = nullptr;
    std::atomic<bool> instanceExists = false;
    std::atomic<std::thread::id> mainThread;
};

Shared& Data()
{
    static auto* shared = new Shared;
    return *shared;
}

} // namespace

bool Dispatcher::IsMainThread()
{
    return std::this_thread::get_id() == Data().mainThread.load();
}

void Dispatcher::InvokeAsync(Action action)
{
    Shared& data = Data();
    if (!data.instanceExists.load()) {
        QorLogger::LogError(kNoDispatcherError);
        return;
    }
    if (IsMainThread()) {
        action();
        return;
    }
    const std::scoped_lock lock(data.LockObject);
    data.Actions.push_back(std::move(action));
}

void Dispatcher::Invoke(const Action& action)
{
    if (!Data().instanceExists.load()) {
        QorLogger::LogError(kNoDispatcherError);
        return;
    }
    auto hasRun = std::make_shared<std::atomic<bool>>(false);
    InvokeAsync([action, hasRun] {
        action();
        hasRun->store(true);
    });
    while (!hasRun->load())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

Dispatcher* Dispatcher::Instance()
{
    return Data().instance.load();
}

void Dispatcher::Awake()
{
    Shared& data = Data();
    if (data.instanceExists.load()) {
        Engine::Destroy(this);
        return;
    }
    data.instance = this;
    data.mainThread = std::this_thread::get_id();
    data.instanceExists = true;
}

void Dispatcher::Update()
{
    Drain();
}

void Dispatcher::Drain()
{
    // Held while the actions run: a pool thread that posts meanwhile waits for the end of the drain.
    const std::scoped_lock lock(Data().LockObject);
    auto& actions = Data().Actions;
    while (!actions.empty()) {
        const Action action = std::move(actions.front());
        actions.pop_front();
        action();
    }
}

void Dispatcher::OnDestroy()
{
    Shared& data = Data();
    if (data.instance.load() != this)
        return;
    data.instance = nullptr;
    data.instanceExists = false;
}

} // namespace QorCenterTool
