/*
 * Starts the attribution service from Awake, joining the app token of the running platform with
 * the settings component on the same item. Nothing is started when the settings, the service or
 * the token is absent.
 */
#include "shop/ads/AttributionMultiplatform.h"

#include "framework/core/Debug.h"
#include "platform/engine/scene/Scene.h"
#include "platform/native/Device.h"

namespace Vorlex {

using Framewell::Debug;
using Platform::Attribution;
using Platform::RuntimePlatform;

QString AttributionMultiplatform::PlatformToken() const
{
    switch (Platform::Device::Get().RunningPlatform()) {
    case RuntimePlatform::Android:
        return AndroidAppToken;
    case RuntimePlatform::IPhone:
        return iOSAppToken;
    // These two have no token of their own, so they leave the switch for the empty string, which
    // makes Awake log and stop.
    case RuntimePlatform::WebPlayer:
    case RuntimePlatform::Editor:
        break;
    }
    return {};
}

void AttributionMultiplatform::Awake()
{
    Debug::Log("Attribution: starting");
    const auto* settings = Engine::GetComponent<AttributionSettings>(Item());
    auto* attribution = Attribution::Find();
    if (!settings || !attribution)
        return;
    const QString token = PlatformToken();
    if (token.isEmpty()) {
        Debug::Log("Attribution: there is no app token for this platform");
        return;
    }
    Debug::Log("Attribution: the service starts with this platform's app token");
    // The casts carry the settings over by numeric value, so the enumerators of
    // AttributionSettings must keep the same order as the service's.
    attribution->Start({.appToken = token,
                        .environment = Attribution::Environment(settings->environment),
                        .logLevel = Attribution::LogLevel(settings->logLevel),
                        .eventBufferingEnabled = settings->eventBuffering});
}

} // namespace Vorlex
