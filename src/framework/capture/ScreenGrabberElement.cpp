/*
 * Puts each new capture of the grabber on a picture below the item, noticing a new one by polling
 * the image's cache key every frame.
 */
#include "framework/capture/ScreenGrabberElement.h"

#include "platform/engine/scene/Scene.h"

#include <utility>

namespace Framewell {
namespace {
constexpr qreal kAboveTheScene = 4000;
}

Engine::Picture* ScreenGrabberElement::ScreenImage() const
{
    return Engine::GetComponentInChildren<Engine::Picture>(Item());
}

void ScreenGrabberElement::Start()
{
    Item()->setZ(kAboveTheScene);
}

void ScreenGrabberElement::Update()
{
    const QImage& capture = m_screenGrabber->RenderTexture();
    // The key of a null image is 0, the same as the initial value, so the picture is untouched
    // until a first capture exists.
    if (std::exchange(m_shownCapture, capture.cacheKey()) != capture.cacheKey())
        ScreenImage()->SetImage(capture);
}

} // namespace Framewell
