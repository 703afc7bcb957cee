#pragma once

#include "framework/effects/AutoStartAnimation.h"
#include "platform/engine/animation/Tween.h"

namespace Framewell {

/// Lets a graphic swell and fade a few times, with pauses. Without a `graphic` it acts on its own item.
class PulseAnimation : public Framewell::AutoStartAnimation {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* graphic MEMBER m_graphic)
    Q_PROPERTY(qreal pulseInterval MEMBER m_pulseInterval)
    Q_PROPERTY(int loops MEMBER m_loops)

public:
    void Play() override;
    Q_INVOKABLE void StopAndReset();

protected:
    void Awake() override;

private:
    [[nodiscard]] QQuickItem* Graphic() const { return m_graphic ? m_graphic : Item(); }

    QQuickItem* m_graphic = nullptr;
    qreal m_pulseInterval = 3;
    int m_loops = 3;
    Engine::Tween m_pulseSequence;
};

} // namespace Framewell
