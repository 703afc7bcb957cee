/*
 * Answers questions about the app, its device and other installed apps by asking the platform
 * layer. Version and device id are read together into one Identity, while the advertising id and
 * launch intents are fetched on each call, with failures logged and turned into empty results.
 */
#include "framework/core/AppUtils.h"

#include "framework/core/Debug.h"
#include "framework/core/QORUtils.h"
#include "platform/engine/PerRun.h"

namespace Framewell {

using namespace ::Platform;

namespace {

struct Identity {
    QString version = AppUtils::Platform() == RuntimePlatform::IPhone ? "-1" : Device::Get().AppVersionName();
    QString deviceId = Device::Get().AndroidId();
};
Engine::PerRun<Identity> s_identity;

} // namespace

RuntimePlatform AppUtils::Platform()
{
    return Device::Get().RunningPlatform();
}

QString AppUtils::GetPhoneLocale()
{
    return QORUtils::GetPhoneLocale();
}

QString AppUtils::GetVersion()
{
    return s_identity->version;
}

QString AppUtils::GetDeviceId()
{
    return s_identity->deviceId;
}

QString AppUtils::GetAdvertisingIdentifier()
{
    try {
        return Device::Get().AdvertisingId();
    } catch (const std::exception& failure) {
        // A standard exception ends here, so callers see an empty text and no error.
        Debug::LogException(failure);
        return "";
    }
}

std::optional<LaunchIntent> AppUtils::GetLaunchIntent(const QString& bundleId)
{
    try {
        return Launcher::Get().GetLaunchIntentForPackage(bundleId);
    } catch (const std::exception& failure) {
        Debug::Log(QString("exception") + failure.what());
        return std::nullopt;
    }
}

bool AppUtils::HasAppInstalled(const QString& bundleId)
{
    // A lookup that failed also counts as not installed.
    return GetLaunchIntent(bundleId).has_value();
}

bool AppUtils::OpenApp(const QString& bundleIdOrUriScheme)
{
    const auto intent = GetLaunchIntent(bundleIdOrUriScheme);
    // This runs outside the try block of GetLaunchIntent, so a failure to start the app reaches
    // the caller.
    if (intent)
        Launcher::Get().StartActivity(*intent);
    return intent.has_value();
}

bool ConnectivityHelper::HasInternetConnection()
{
    // Any kind of network counts; no server is contacted.
    return Device::Get().NetworkReachability() != Reachability::NotReachable;
}

} // namespace Framewell
