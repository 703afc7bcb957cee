#include "framework/effects/SlabFace.h"

#include "platform/engine/scene/Canvas.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Framewell {

SlabFace::SlabFace(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, &SlabFace::FitPicture);
    connect(this, &QQuickItem::heightChanged, this, &SlabFace::FitPicture);
    connect(&Engine::Canvas::Get(), &Engine::Canvas::fitted, this, &SlabFace::FitPicture);
}

void SlabFace::SetFineness(qreal fineness)
{
    Change(m_fineness, fineness);
    FitPicture();
}

void SlabFace::FitPicture()
{
    // As many pixels as the face covers on the screen, times the fineness.
    const qreal pixelsPerUnit = Engine::Canvas::Get().PixelsPerUnit() * m_fineness;
    setTextureSize(QSizeF(std::ceil(width() * pixelsPerUnit), std::ceil(height() * pixelsPerUnit)).toSize());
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
