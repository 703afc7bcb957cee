#include "framework/effects/SlabFace.h"

#include <QPainter>

#include <algorithm>

namespace Framewell {

SlabFace::SlabFace(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // The picture is drawn scaled, so it is painted finer than the item is large.
    const auto paintFiner = [this] { setTextureSize((2 * size()).toSize()); };
    connect(this, &QQuickItem::widthChanged, this, paintFiner);
    connect(this, &QQuickItem::heightChanged, this, paintFiner);
}

void SlabFace::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const QRectF face(0, 0, width(), std::max(0.0, height() - m_edge));
    if (m_edge > 0 && m_edgeColor.alpha() > 0) {
        painter->setBrush(m_edgeColor);
        painter->drawRoundedRect(face.translated(0, m_edge), m_radius, m_radius);
    }
    painter->setBrush(m_color);
    painter->drawRoundedRect(face, m_radius, m_radius);
    // Within the face, as a rectangle's border is.
    if (m_borderWidth > 0 && m_borderColor.alpha() > 0) {
        const qreal half = m_borderWidth / 2;
        const qreal radius = std::max(0.0, m_radius - half);
        painter->setPen(QPen(m_borderColor, m_borderWidth));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(face.adjusted(half, half, -half, -half), radius, radius);
    }
}

} // namespace Framewell
