/*
 * Sizes the scene's root in layout units, then scales and centres it in the window, again whenever
 * the window's size or the reference resolution changes.
 */
#include "platform/engine/scene/Canvas.h"

#include "platform/engine/PerRun.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
PerRun<Canvas> s_canvas;
}

Canvas::Canvas()
{
    // Fit computes the top left corner; scaling about the default centre would shift it.
    setTransformOrigin(TopLeft);
    setClip(true);
    Fit();
}

Canvas& Canvas::Get()
{
    return *s_canvas;
}

void Canvas::SetReferenceResolution(QSizeF resolution)
{
    m_referenceResolution = resolution;
    Fit();
}

void Canvas::ShowIn(QQuickWindow& window, QSizeF screenShape)
{
    m_screenShape = screenShape;
    setParentItem(window.contentItem());
    connect(&window, &QWindow::widthChanged, this, &Canvas::Fit);
    connect(&window, &QWindow::heightChanged, this, &Canvas::Fit);
    Fit();
}

qreal Canvas::PixelsPerUnit() const
{
    return scale() * (window() ? window()->effectiveDevicePixelRatio() : 1);
}

void Canvas::Fit()
{
    // For 640 x 1156 on a 1080 x 1920 screen this is 650.25, so the canvas is 650 wide. A narrower
    // shape keeps 640.
    const qreal widthByShape = m_referenceResolution.height() * m_screenShape.width() / m_screenShape.height();
    setSize({std::max(m_referenceResolution.width(), std::round(widthByShape)), m_referenceResolution.height()});
    if (!window())
        return;

    const QSizeF room = window()->size();
    // The smaller ratio lets both sides fit; what is spare on the other is split evenly.
    setScale(std::min(room.width() / width(), room.height() / height()));
    const QSizeF spare = room - size() * scale();
    setPosition({std::floor(spare.width() / 2), std::floor(spare.height() / 2)});
    emit fitted();
}

} // namespace Engine
