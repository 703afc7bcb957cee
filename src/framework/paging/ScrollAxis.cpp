/*
 * Reads and writes one direction of a Flickable through its QML properties by name, choosing the
 * vertical or the horizontal one afresh in each call.
 */
#include "framework/paging/ScrollAxis.h"

namespace Framewell {
namespace {

// Flickable.HorizontalFlick and Flickable.VerticalFlick
constexpr int kHorizontalFlick = 1;
constexpr int kVerticalFlick = 2;

} // namespace

bool ScrollAxis::IsSwitchedOn() const
{
    return m_view->property("flickableDirection").toInt() & (m_isVertical ? kVerticalFlick : kHorizontalFlick);
}

qreal ScrollAxis::Position() const
{
    return m_view->property(m_isVertical ? "contentY" : "contentX").toReal();
}

void ScrollAxis::SetPosition(qreal position) const
{
    m_view->setProperty(m_isVertical ? "contentY" : "contentX", position);
}

qreal ScrollAxis::ContentLength() const
{
    return m_view->property(m_isVertical ? "contentHeight" : "contentWidth").toReal();
}

// An item centred 500 along the content, in a view 300 long, gives 350. The result is not limited
// to Range(), so near the start it can be negative.
qreal ScrollAxis::PositionCentring(const QQuickItem* item) const
{
    return Along(item->mapToItem(Surface(), item->boundingRect().center())) - ViewLength() / 2;
}

} // namespace Framewell
