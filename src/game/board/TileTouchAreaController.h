#pragma once

#include "platform/engine/scene/Behaviour.h"

#include <optional>

namespace Vorlex {

/// Where a finger hits a tile. The first tile of a word is hit anywhere in this item's box; later ones only in a
/// circle, which leaves a diagonal stroke room between the neighbours. Points are in the world.
class TileTouchAreaController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal circleRadius MEMBER m_circleRadius)

public:
    void SetIsFirstSelection(bool isFirstSelection) { m_isBox = isFirstSelection; }

    /// An inactive area contains no point.
    [[nodiscard]] bool Overlaps(QPointF position) const { return FirstOverlap(position, position, 1).has_value(); }

    /// Of `count` even steps from `start`, which stop one short of `end`, the first that lies in the area.
    [[nodiscard]] std::optional<int> FirstOverlap(QPointF start, QPointF end, int count) const;

private:
    [[nodiscard]] bool Contains(QPointF localPoint) const;

    qreal m_circleRadius = 0;
    bool m_isBox = true;
};

} // namespace Vorlex
