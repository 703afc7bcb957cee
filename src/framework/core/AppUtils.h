#pragma once

#include "platform/native/Device.h"
#include "platform/native/Launcher.h"

namespace Framewell {

/// The app's identity on the device, and the other apps installed beside it.
class AppUtils {
public:
    static constexpr auto DEFAULT_STORE_NAME = "Store";
    static constexpr auto APP_STORE_NAME = "App Store";
    static constexpr auto FACEBOOK_STORE_NAME = "Facebook Store";
    static constexpr auto GOOGLE_PLAY_STORE_NAME = "Google Play";
    static constexpr auto AMAZON_STORE_NAME = "Amazon Appstore";
    static constexpr auto SAMSUMG_STORE_NAME = "Samsung Galaxy Apps";

    [[nodiscard]] static ::Platform::RuntimePlatform Platform();

    // Each read once.
    [[nodiscard]] static QString GetPhoneLocale();
    [[nodiscard]] static QString GetVersion();
    [[nodiscard]] static QString GetDeviceId();

    [[nodiscard]] static QString GetBundleVersion() { return "-1"; }
    [[nodiscard]] static QString GetVendorIdentifier() { return ""; }

    /// Empty when the device cannot give one.
    [[nodiscard]] static QString GetAdvertisingIdentifier();

    [[nodiscard]] static std::optional<::Platform::LaunchIntent> GetLaunchIntent(const QString& bundleId);
    [[nodiscard]] static bool HasAppInstalled(const QString& bundleId);

    /// False when the app is not installed.
    static bool OpenApp(const QString& bundleIdOrUriScheme);
};

class ConnectivityHelper {
public:
    [[nodiscard]] static bool HasInternetConnection();
};

} // namespace Framewell
