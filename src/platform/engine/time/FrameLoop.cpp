/*
 * A timer drives Tick, which passes the real time since the previous tick to RunFrame, then
 * handles a quit request and adopts the current target frame rate. The application object must
 * exist before construction, because its signals are connected here.
 */
#include "platform/engine/time/FrameLoop.h"

#include "platform/engine/Application.h"
#include "platform/engine/Frame.h"

#include <QGuiApplication>

#include <utility>

namespace Engine {

FrameLoop::FrameLoop()
{
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { Tick(); });
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &m_timer, [](Qt::ApplicationState state) {
        Application::OnFocusChanged().Raise(state == Qt::ApplicationActive);
    });
    QObject::connect(qGuiApp, &QGuiApplication::aboutToQuit, &m_timer, [] { Application::OnQuit().Raise(); });
    m_sinceStart.start();
    m_timer.start();
}

void FrameLoop::Tick()
{
    const std::chrono::nanoseconds now(m_sinceStart.nsecsElapsed());
    RunFrame(now - std::exchange(m_lastFrame, now));

    if (Application::IsQuitRequested())
        QGuiApplication::quit();
    // Whole milliseconds: 30 frames per second gives 33. Setting the interval restarts a running
    // timer, so it is set only on a change.
    if (const int interval = 1000 / Clock::TargetFrameRate(); interval != m_timer.interval())
        m_timer.setInterval(interval);
}

} // namespace Engine
