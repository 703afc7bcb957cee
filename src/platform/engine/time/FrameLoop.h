#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace Engine {

/// Runs frames in real time, at the rate that the screen in view asks for, until the app quits.
class FrameLoop {
public:
    FrameLoop();

private:
    void Tick();

    QTimer m_timer;
    QElapsedTimer m_sinceStart;
    std::chrono::nanoseconds m_lastFrame{};
};

} // namespace Engine
