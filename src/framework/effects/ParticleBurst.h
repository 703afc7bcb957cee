#pragma once

#include "platform/engine/scene/Behaviour.h"

#include <QQmlComponent>

#include <vector>

namespace Framewell {

/// A burst of pieces thrown up from the centre of its item that fall back and fade: coins paid out, stars won. It plays
/// only when asked; each piece is an item of the template, made once and used again.
class ParticleBurst : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* particleTemplate MEMBER m_particleTemplate)
    Q_PROPERTY(int count MEMBER m_count)
    Q_PROPERTY(qreal lifetime MEMBER m_lifetime)
    Q_PROPERTY(qreal speed MEMBER m_speed)
    Q_PROPERTY(qreal gravity MEMBER m_gravity)

public:
    /// Throws a new burst, in place of one that is still in the air.
    Q_INVOKABLE void Play();
    /// Takes every piece away at once.
    Q_INVOKABLE void Stop();

    [[nodiscard]] bool IsPlaying() const { return !m_pieces.empty(); }

protected:
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    /// Seen from the item's centre, y upward.
    struct Piece {
        QPointF position;
        QPointF velocity;
        qreal spin = 0;
        qreal age = 0;
    };

    void Draw();

    QQmlComponent* m_particleTemplate = nullptr;
    int m_count = 24;
    qreal m_lifetime = 1.4;
    qreal m_speed = 900;
    qreal m_gravity = 1800;
    std::vector<Piece> m_pieces;
    std::vector<QQuickItem*> m_items;
};

} // namespace Framewell
