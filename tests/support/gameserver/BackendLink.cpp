/*
 * Ties the app under test to a TestBackend and keeps their clocks together. Time moves on the
 * engine's clock first; CatchUp copies it to the backend and then runs the event loop until the
 * transfer ends or a slow answer is held.
 */
#include "tests/support/gameserver/BackendLink.h"

#include "connector/environment/Environment.h"
#include "gameserver/api/host/VantorraHost.h"
#include "platform/engine/time/Clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace Testing::BackendLink {

using Engine::Clock::Now;
using Vantorra::VantorraHost;

void Connect(Engine::Resources& resources, Backend::TestBackend& backend)
{
    resources.Redirect(TessaroConnector::Environment::kResourceName,
                       QString::fromStdString(backend.EnvironmentFile().string()));
    CatchUp(backend);
}

void CatchUp(Backend::TestBackend& backend)
{
    backend.SetTime(Backend::Time(std::chrono::milliseconds(Now().toMSecsSinceEpoch())));
    // A slow answer comes only once the clock has gone on.
    AwaitAnswers([&backend] { return backend.IsHoldingAnswer(); });
}

void AwaitAnswers(const std::function<bool()>& isHeld)
{
    // IsInitialized is asked first, so the queue is not touched before the host exists.
    WaitWhile([&isHeld] {
        return VantorraHost::IsInitialized() && VantorraHost::QueueExecutor().IsTransferring() && !isHeld();
    });
}

void WaitWhile(const std::function<bool()>& isBusy)
{
    // After 60 seconds the wait ends without an error, so a caller that must know has to check the
    // state itself.
    const QDeadlineTimer patience(std::chrono::seconds(60));
    while (isBusy() && !patience.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::usleep(100);
    }
}

void SkipTime(Backend::TestBackend& backend, std::chrono::milliseconds duration)
{
    Engine::Clock::SetVirtualNow(Now().addMSecs(duration.count()));
    CatchUp(backend);
}

} // namespace Testing::BackendLink
