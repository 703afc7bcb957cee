#pragma once

#include "platform/engine/time/Clock.h"

#include <QAbstractAnimation>
#include <QVariantAnimation>

namespace Testing {

/// Moves Qt's own animations, such as a list's flick, with the test's frames instead of the real time.
class VirtualAnimationDriver : public QAnimationDriver {
public:
    VirtualAnimationDriver()
    {
        install();
        // Qt listens to a driver only while some animation runs.
        m_keepAlive.setStartValue(0);
        m_keepAlive.setEndValue(1);
        m_keepAlive.setLoopCount(-1);
        m_keepAlive.start();
    }

    void Advance(Engine::Seconds step)
    {
        m_elapsed += step;
        advance();
    }

    qint64 elapsed() const override { return std::chrono::round<std::chrono::milliseconds>(m_elapsed).count(); }

private:
    Engine::Seconds m_elapsed{};
    QVariantAnimation m_keepAlive;
};

} // namespace Testing
