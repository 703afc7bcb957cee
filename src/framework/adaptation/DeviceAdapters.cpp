/*
 * Adjusts canvas, resolution and item visibility to the device and the build. Each behaviour acts
 * on its own in Awake; only the resolution change goes on afterwards, as a routine that spans two
 * frames.
 */
#include "framework/adaptation/DeviceAdapters.h"

#include "connector/environment/Environment.h"
#include "framework/core/QORUtils.h"
#include "platform/engine/scene/Canvas.h"
#include "platform/engine/scene/Scene.h"
#include "platform/native/Device.h"
#include "platform/native/Display.h"

namespace Framewell {

using namespace Engine;
using Platform::Device;
using Platform::Display;

namespace {

constexpr qreal kReferenceWidth = 640;
// Only a density above this is halved; a screen of exactly 480 keeps its full resolution.
constexpr float kDensestFullResolution = 480;

Routine LimitResolution()
{
    Display::Get().SetFullScreen(false);
    // The screen reports its new size only after two frames.
    co_await EndOfFrame();
    co_await EndOfFrame();
    // Read after the waits, since a size taken earlier would still be the full-screen one. Halving
    // is integer division, so a width of 1125 becomes 562.
    const QSize screen = Device::Get().ScreenSize();
    if (Device::Get().Dpi() > kDensestFullResolution)
        Display::Get().SetResolution({screen.width() / 2, screen.height() / 2});
}

} // namespace

void TabletScaler::Awake()
{
    if (QORUtils::IsIpad())
        Canvas::Get().SetReferenceResolution({kReferenceWidth, QORUtils::TargetScreenHeight()});
}

void CameraController::Awake()
{
    StartRoutine(LimitResolution());
}

void DebugActivator::Awake()
{
    if (!TessaroConnector::Environment::IsDevelopment())
        SetActive(Item(), false);
}

void DisableForSmalliPhones::Awake()
{
    if (QORUtils::IsiPhone4())
        SetActive(Item(), false);
}

} // namespace Framewell
