/*
 * Checks a stroke against one tile by mapping its two world ends into the item's own space and
 * interpolating there. That space has its origin at the item's centre, so box and circle are both
 * tested around zero.
 */
#include "game/board/TileTouchAreaController.h"

#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transform.h"

#include <cmath>

namespace Vorlex {

using namespace Engine;

std::optional<int> TileTouchAreaController::FirstOverlap(QPointF start, QPointF end, int count) const
{
    if (!IsActive(Item()))
        return std::nullopt;

    // Mapping a point is the costly part, so only the two ends are mapped.
    const QPointF from = WorldToLocal(Item(), start);
    const QPointF step = (WorldToLocal(Item(), end) - from) / count;
    // With a count of 4 this tests the points at 0, 1/4, 1/2 and 3/4 of the way.
    for (int index = 0; index < count; ++index) {
        if (Contains(from + step * index))
            return index;
    }
    return std::nullopt;
}

bool TileTouchAreaController::Contains(QPointF localPoint) const
{
    if (m_isBox)
        return std::abs(localPoint.x()) <= Item()->width() / 2 && std::abs(localPoint.y()) <= Item()->height() / 2;
    return QPointF::dotProduct(localPoint, localPoint) <= m_circleRadius * m_circleRadius;
}

} // namespace Vorlex
