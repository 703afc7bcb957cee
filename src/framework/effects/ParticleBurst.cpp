/*
 * Simulates a burst as plain position, velocity and age records, and shows them through a pool of
 * template items. Play fills the records, Update moves and ages them, and Draw copies their state
 * to the items. Items are matched to pieces by index alone, so Draw has to set everything visible
 * about a piece each time.
 */
#include "framework/effects/ParticleBurst.h"

#include "platform/engine/Dice.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/time/Clock.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace Framewell {

using namespace Engine;

namespace {

/// Pieces leave within this angle either side of straight up, at between this share of the speed and all of it.
constexpr qreal kSpreadDegrees = 70;
constexpr qreal kSlowestShare = 0.45;
// Degrees a second, in either direction.
constexpr qreal kMaxSpin = 540;
/// A piece fades over this last share of its life.
constexpr qreal kFadingShare = 0.35;

} // namespace

void ParticleBurst::Play()
{
    m_pieces.clear();
    QRandomGenerator& random = Engine::Dice::Get();
    for (int index = 0; index < m_count; ++index) {
        // The random factor runs from -1 to 1, giving angles from 20 to 160 degrees, with 90
        // straight up.
        const qreal angle = qDegreesToRadians(90 + (random.generateDouble() * 2 - 1) * kSpreadDegrees);
        // At the default speed of 900 this gives 405 to 900.
        const qreal speed = m_speed * (kSlowestShare + (1 - kSlowestShare) * random.generateDouble());
        const qreal spin = (random.generateDouble() * 2 - 1) * kMaxSpin;
        m_pieces.push_back({{}, {speed * std::cos(angle), speed * std::sin(angle)}, spin, 0});
    }
    Draw();
}

void ParticleBurst::Stop()
{
    m_pieces.clear();
    Draw();
}

void ParticleBurst::Update()
{
    if (m_pieces.empty())
        return;
    const qreal step = Clock::DeltaTime().count();
    for (Piece& piece : m_pieces) {
        piece.velocity.ry() -= m_gravity * step;
        piece.position += piece.velocity * step;
        piece.age += step;
    }
    // Must precede Draw, which would otherwise show pieces past their lifetime.
    std::erase_if(m_pieces, [this](const Piece& piece) { return piece.age >= m_lifetime; });
    Draw();
}

void ParticleBurst::Draw()
{
    // The pool grows to the largest burst so far and does not shrink; spare items are hidden
    // below.
    while (m_particleTemplate && m_items.size() < m_pieces.size())
        m_items.push_back(Instantiate(m_particleTemplate, Item()));
    for (std::size_t index = 0; index < m_items.size(); ++index) {
        QQuickItem* item = m_items[index];
        const bool flying = index < m_pieces.size();
        item->setVisible(flying);
        if (!flying)
            continue;
        const Piece& piece = m_pieces[index];
        const qreal lifeLeft = 1 - piece.age / m_lifetime;
        SetLocalPosition(item, piece.position);
        item->setRotation(piece.spin * piece.age);
        // With a lifetime of 1.4 s a piece stays opaque until 0.91 s, then fades evenly to
        // nothing.
        item->setOpacity(std::min<qreal>(1, lifeLeft / kFadingShare));
    }
}

} // namespace Framewell
