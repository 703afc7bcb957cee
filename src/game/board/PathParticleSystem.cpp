/*
 * Moves each live particle a share of its way to the target per frame.
 */
#include "game/board/PathParticleSystem.h"

#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Vorlex {

using namespace Engine;

void PathParticleSystem::Update()
{
    const QPointF offset = WorldToLocal(Item(), WorldPosition(m_target1));
    for (ParticleEffect::Particle& particle : GetComponent<ParticleEffect>(Item())->Particles()) {
        // With the defaults this is three times the life left: no pull above a third, 5 at a
        // sixth.
        const qreal youth = particle.remainingLifetime * (1 - m_easeLowClamp)
            / (particle.startLifetime * (m_easeHighClamp - m_easeLowClamp));
        const qreal pull = std::lerp(m_easeAmount, 0.0, std::clamp(youth, 0.0, 1.0));
        particle.position += (offset - particle.position) * std::clamp(pull * Clock::DeltaTime().count(), 0.0, 1.0);
    }
}

} // namespace Vorlex
