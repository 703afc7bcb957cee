/*
 * Dims or restores an item and blocks or allows taps to match; either pointer may be null without
 * affecting the other.
 */
#include "shop/offers/ProductButton.h"

namespace Vorlex {
namespace {

constexpr qreal kInactiveOpacity = 0.5;

} // namespace

void ProductButton::SetActive()
{
    if (m_canvas)
        m_canvas->setOpacity(1);
    if (m_button)
        m_button->SetInteractable(true);
}

void ProductButton::SetInactive()
{
    if (m_canvas)
        m_canvas->setOpacity(kInactiveOpacity);
    if (m_button)
        m_button->SetInteractable(false);
}

} // namespace Vorlex
