/*
 * Takes a picture of the canvas on request. StartGrabScreen only raises a flag; the late update
 * then grabs the window, crops it to the canvas and scales it to the screen size.
 */
#include "framework/capture/TextureScreenGrabber.h"

#include "platform/engine/scene/Scene.h"
#include "platform/native/Device.h"

#include <QQuickWindow>

#include <utility>

namespace Framewell {
namespace {

/// The window without the bars that it has beside a canvas of another shape.
QImage DrawCanvas()
{
    const QQuickItem* canvas = Engine::Scene::Root();
    const QImage window = canvas->window()->grabWindow();
    const qreal pixelRatio = canvas->window()->effectiveDevicePixelRatio();
    const QRectF area = canvas->mapRectToScene(canvas->boundingRect());
    // The area is in logical units but the grab is in device pixels. With a ratio of 2, a canvas
    // at x 100 and 640 wide is cut from x 200 at a width of 1280.
    return window.copy(QRectF(area.topLeft() * pixelRatio, area.size() * pixelRatio).toRect());
}

} // namespace

void TextureScreenGrabber::StartGrabScreen()
{
    // The previous picture stays available until the new one replaces it.
    m_doneGrabbing = false;
    m_grabFrame = true;
}

void TextureScreenGrabber::LateUpdate()
{
    // Clearing the flag here makes one capture serve all requests raised since the last one.
    if (!std::exchange(m_grabFrame, false))
        return;
    m_renderTexture =
        DrawCanvas().scaled(Platform::Device::Get().ScreenSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The grab carries the window's ratio; left at 2, a picture 1080 pixels wide would count as
    // 540 wide.
    m_renderTexture.setDevicePixelRatio(1);
    m_doneGrabbing = true;
}

} // namespace Framewell
