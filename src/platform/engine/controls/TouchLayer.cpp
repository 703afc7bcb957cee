/*
 * Holds taps whenever a visible layer stops catching touches, whether it is hidden or has its
 * property cleared.
 */
#include "platform/engine/controls/TouchLayer.h"

#include "platform/engine/input/Input.h"

namespace Engine {

void TouchLayer::SetCatchesTouches(bool catchesTouches)
{
    // Comes before the assignment, as Uncover reads the old value and would do nothing once it is
    // false.
    if (!catchesTouches)
        Uncover();
    m_catchesTouches = catchesTouches;
}

void TouchLayer::itemChange(ItemChange change, const ItemChangeData& value)
{
    // Hiding an ancestor reports here too.
    if (change == ItemVisibleHasChanged && !value.boolValue && m_catchesTouches)
        Input::HoldTaps();
    QQuickItem::itemChange(change, value);
}

void TouchLayer::Uncover() const
{
    if (m_catchesTouches && isVisible())
        Input::HoldTaps();
}

} // namespace Engine
