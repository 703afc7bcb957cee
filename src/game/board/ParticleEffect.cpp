/*
 * Drops sparks at even distances behind a moving emitter and ages them once per frame. EmitUpTo()
 * adds to m_particles, and LateUpdate() moves the sparks, removes the dead ones and shows the
 * rest. Show() maps them by index onto a pool of items, so an item is not tied to one spark.
 */
#include "game/board/ParticleEffect.h"

#include "platform/engine/Dice.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transform.h"

#include <QLineF>

#include <algorithm>

namespace Vorlex {

using namespace Engine;
using namespace std::chrono_literals;

namespace {

constexpr std::size_t kMaxParticles = 32;
constexpr qreal kSpacing = 30;
constexpr qreal kMaxSpeed = 70;
constexpr Seconds kLifetime = 0.6s;

/// A spark shrinks to this share of its size, and fades in this last share of its life.
constexpr qreal kEndScale = 0.35;
constexpr qreal kFadingShare = 0.15;

} // namespace

void ParticleEffect::MoveEmitter(QPointF position)
{
    m_emitter = WorldToLocal(Item(), position);
}

void ParticleEffect::EmitUpTo(QPointF position)
{
    // A stroke of 70 leaves sparks at 30 and 60. The emitter stays at 60, so the remaining 10
    // count toward the next call.
    for (QLineF rest(m_emitter, WorldToLocal(Item(), position)); rest.length() >= kSpacing; rest.setP1(m_emitter)) {
        m_emitter = rest.pointAt(kSpacing / rest.length());
        Emit(m_emitter);
    }
}

void ParticleEffect::Emit(QPointF position)
{
    // New sparks go to the back, so the front one is the oldest.
    if (m_particles.size() == kMaxParticles)
        m_particles.erase(m_particles.begin());
    QRandomGenerator& random = Engine::Dice::Get();
    // A random speed and direction in polar form; p2 is the resulting vector.
    const QPointF velocity = QLineF::fromPolar(random.bounded(kMaxSpeed), random.bounded(360.0)).p2();
    m_particles.push_back({position, velocity, kLifetime, kLifetime});
}

void ParticleEffect::LateUpdate()
{
    for (Particle& particle : m_particles) {
        particle.position += particle.velocity * Clock::DeltaTime().count();
        particle.remainingLifetime -= Clock::DeltaTime();
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0s; });
    Show();
}

void ParticleEffect::Show()
{
    // The pool only grows, and the particle limit keeps it at 32 items.
    while (m_items.size() < m_particles.size())
        m_items.push_back(Instantiate(m_particleTemplate, Item()));

    for (std::size_t index = 0; index < m_items.size(); ++index) {
        QQuickItem* item = m_items[index];
        if (index >= m_particles.size()) {
            item->setOpacity(0);
            continue;
        }
        const Particle& particle = m_particles[index];
        // Half way through its life a spark has scale 0.675 and full opacity; with 0.075 of its
        // life left, its opacity is 0.5.
        const qreal lifeLeft = particle.remainingLifetime / particle.startLifetime;
        SetLocalPosition(item, particle.position);
        item->setScale(std::lerp(kEndScale, 1.0, lifeLeft));
        item->setOpacity(std::min(1.0, lifeLeft / kFadingShare));
    }
}

} // namespace Vorlex
