#pragma once

#include "game/board/ParticleEffect.h"

namespace Vorlex {

/// Pulls the particles of the effect on its item toward a target, ever harder in the last third of their life.
class PathParticleSystem : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal easeAmount MEMBER m_easeAmount)
    Q_PROPERTY(qreal easeLowClamp MEMBER m_easeLowClamp)
    Q_PROPERTY(qreal easeHighClamp MEMBER m_easeHighClamp)
    Q_PROPERTY(QQuickItem* target1 MEMBER m_target1)

protected:
    void Update() override;

private:
    qreal m_easeAmount = 10;
    qreal m_easeLowClamp = 0.4;
    qreal m_easeHighClamp = 0.6;
    QQuickItem* m_target1 = nullptr;
};

} // namespace Vorlex
