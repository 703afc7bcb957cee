/*
 * Builds a row of dots from a template, marks one of them by opacity or colour, and places them
 * again whenever the item's size changes. Init does not mark a page, so SetActivePage has to
 * follow it. Dots are held by QPointer, and those destroyed elsewhere are skipped.
 */
#include "framework/paging/PageIndicatorController.h"

#include "platform/engine/scene/Scene.h"

namespace Vorlex {
namespace {

constexpr qreal kInactiveAlpha = 0.2;

} // namespace

void PageIndicatorController::Init(int pageCount)
{
    for (const auto& dot : std::exchange(m_indicators, {}))
        Engine::Destroy(dot.data());

    // GetOffset uses the count, so it must be set before the dots are placed.
    m_pageCount = pageCount;
    for (int index = 0; index < pageCount; ++index) {
        QQuickItem* dot = m_indicators.emplace_back(Engine::Instantiate(m_indicatorTemplate, Item()));
        dot->setSize(QSize(m_indicatorSize, m_indicatorSize));
        dot->setProperty("color", m_indicatorColor);
    }
    PlaceDots();
    // Init can run more than once; the unique connection keeps one size change from placing the
    // dots several times.
    connect(Item(), &QQuickItem::widthChanged, this, &PageIndicatorController::PlaceDots, Qt::UniqueConnection);
    connect(Item(), &QQuickItem::heightChanged, this, &PageIndicatorController::PlaceDots, Qt::UniqueConnection);
}

void PageIndicatorController::SetActivePage(int activePage)
{
    m_activePage = activePage;
    for (int index = 0; index < std::ssize(m_indicators); ++index) {
        QQuickItem* dot = m_indicators[index];
        if (!dot)
            continue;
        if (m_useAlpha)
            dot->setOpacity(index == activePage ? 1 : kInactiveAlpha);
        else
            dot->setProperty("color", index == activePage ? m_indicatorColorActive : m_indicatorColor);
    }
}

// With size 10, padding 6 and three pages, the pitch is 16 and half the row 24, which gives
// offsets of -19, -3 and 13.
qreal PageIndicatorController::GetOffset(int index) const
{
    const int pitch = m_padding + m_indicatorSize;
    const int halfDot = m_indicatorSize / 2;
    return index * pitch + halfDot - m_pageCount * pitch * 0.5;
}

void PageIndicatorController::PlaceDots()
{
    // The top left corner that would centre a single dot: 45 across for a width of 100 and a size
    // of 10.
    const QPointF middle((Item()->width() - m_indicatorSize) / 2, (Item()->height() - m_indicatorSize) / 2);
    for (int index = 0; index < std::ssize(m_indicators); ++index) {
        if (QQuickItem* dot = m_indicators[index])
            dot->setPosition(middle + QPointF(GetOffset(index), 0));
    }
}

} // namespace Vorlex
