#pragma once

#include "platform/engine/scene/Behaviour.h"

#include <QQmlComponent>

#include <span>
#include <vector>

namespace Vorlex {

/// Sparks left along a stroke. Each is a small item that is used again, so that a frame repaints only where they are.
class ParticleEffect : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* particleTemplate MEMBER m_particleTemplate)

public:
    /// Seen from the centre of the effect's item.
    struct Particle {
        QPointF position;
        QPointF velocity;
        Engine::Seconds startLifetime{};
        Engine::Seconds remainingLifetime{};
    };

    /// The live ones. What Update changes in them shows in the same frame.
    [[nodiscard]] std::span<Particle> Particles() { return m_particles; }

    /// Both take a point of the world; the first leaves no sparks on its way there.
    void MoveEmitter(QPointF position);
    void EmitUpTo(QPointF position);

protected:
    void LateUpdate() override;
    void OnDisable() override { m_particles.clear(); }

private:
    void Emit(QPointF position);
    void Show();

    QQmlComponent* m_particleTemplate = nullptr;
    QPointF m_emitter;
    std::vector<Particle> m_particles;
    std::vector<QQuickItem*> m_items;
};

} // namespace Vorlex
