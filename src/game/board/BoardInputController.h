#pragma once

#include "game/board/BoardController.h"
#include "game/board/ParticleEffect.h"
#include "platform/engine/input/Input.h"

#include <optional>

namespace Vorlex {

/// Follows one finger over the board on its item and turns its movement into a path. Points are in the world.
class BoardInputController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vorlex::ParticleEffect* trail MEMBER m_trail)

public:
    /// Null when the point hits no tile.
    [[nodiscard]] TileController* GetTileFromPoint(QPointF position) const;

    /// The first tile on the way that may join the path, or null.
    [[nodiscard]] TileController* SampleForTileFromPointToPoint(QPointF start, QPointF end) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override { ForgetFinger(); }

private:
    bool TryBeginTrace(const Engine::Touch& touch);
    void ContinueTrace();
    void Follow(std::span<const QPointF> points);
    void Take(TileController& tile);
    void ForgetFinger() { m_currentTouchId.reset(); }

    ParticleEffect* m_trail = nullptr;
    BoardController* m_boardController = nullptr;
    std::optional<int> m_currentTouchId;
    QPointF m_lastTouchPosition; ///< The centre of the last tile that the finger reached.
};

} // namespace Vorlex
