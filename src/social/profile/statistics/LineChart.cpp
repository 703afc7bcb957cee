/*
 * Keeps a series of values with its range and paints it as grid lines, a filled area, a line and a
 * dot on the last value. SetData stores the series and asks for a repaint; paint does nothing
 * while IsEmpty holds. PointAt and the grid share Inset, which keeps the line level with the grid.
 */
#include "social/profile/statistics/LineChart.h"

#include <QPainter>
#include <QPainterPath>

namespace Vorlex {
namespace {
constexpr int kGridLines = 3;
constexpr qreal kPointRadius = 5;
constexpr int kAreaAlpha = 60;
} // namespace

void LineChart::SetData(std::vector<float> values, const QColor& color, float bottom, float top)
{
    m_values = std::move(values);
    m_color = color;
    m_bottom = bottom;
    m_top = top;
    update();
    emit valuesChanged();
}

qreal LineChart::Inset() const
{
    return kPointRadius + m_lineWidth;
}

QPointF LineChart::PointAt(std::size_t index) const
{
    // Needs two values and a top above the bottom, or it divides by zero; paint checks IsEmpty
    // first. With a width of 300, an inset of 9 and 15 values, index 7 lies at 9 + 282 * 7 / 14 =
    // 150.
    const qreal inset = Inset();
    const qreal x = inset + (width() - 2 * inset) * qreal(index) / qreal(m_values.size() - 1);
    const qreal share = (m_values[index] - m_bottom) / (m_top - m_bottom);
    // y grows downwards, so the share is turned round: the top value lands at the inset.
    return {x, inset + (height() - 2 * inset) * (1 - share)};
}

void LineChart::paint(QPainter* painter)
{
    if (IsEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(m_gridColor, 2));
    // At the top, middle and bottom values, beside their labels.
    for (int line = 0; line < kGridLines; ++line) {
        const qreal y = Inset() + (height() - 2 * Inset()) * line / (kGridLines - 1);
        painter->drawLine(QPointF(0, y), QPointF(width(), y));
    }

    QPainterPath line(PointAt(0));
    for (std::size_t index = 1; index < m_values.size(); ++index)
        line.lineTo(PointAt(index));
    // The copy is closed along the bottom edge for filling, while the line itself stays open for
    // its stroke.
    QPainterPath area = line;
    area.lineTo(PointAt(m_values.size() - 1).x(), height());
    area.lineTo(PointAt(0).x(), height());
    area.closeSubpath();

    QColor fill = m_color;
    fill.setAlpha(kAreaAlpha);
    painter->fillPath(area, fill);
    painter->setPen(QPen(m_color, m_lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(line);
    painter->setBrush(m_color);
    // Without a pen the dot's radius stays 5 * 1.6 = 8, within the inset of 9 that the default
    // line width gives.
    painter->setPen(Qt::NoPen);
    painter->drawEllipse(PointAt(m_values.size() - 1), kPointRadius * 1.6, kPointRadius * 1.6);
}

} // namespace Vorlex
