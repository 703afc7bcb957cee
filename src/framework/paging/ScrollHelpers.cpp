/*
 * Two small helpers that act on being enabled: one fits pages to a width, the other rewinds a
 * Flickable.
 */
#include "framework/paging/ScrollHelpers.h"

#include "framework/paging/ScrollAxis.h"
#include "platform/engine/controls/Scrolling.h"

namespace Framewell {

void PagingResolutionScaler::OnEnable()
{
    for (const QQuickItem* row : std::as_const(m_content)) {
        for (QQuickItem* page : row->childItems()) {
            if (page->isVisible())
                page->setImplicitWidth(Item()->width());
        }
    }
}

void ResetScrollOnStart::OnEnable()
{
    // An enabling before Start leaves the position alone.
    if (!m_hasStarted)
        return;
    // Vertically 1 means the start, whereas SetPosition below takes a distance from it.
    if (ScrollAxis(Item(), true).IsSwitchedOn())
        Engine::Scrolling::SetVerticalPosition(Item(), 1);
    if (const ScrollAxis across(Item(), false); across.IsSwitchedOn())
        across.SetPosition(0);
}

} // namespace Framewell
