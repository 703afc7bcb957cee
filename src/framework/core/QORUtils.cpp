/*
 * Classifies the screen by shape and physical size, and gives access to the phone's locale, device
 * id and legacy preferences. The shape tests share the rounded ratio of GetAspectValue; the size
 * tests and target sizes build on the diagonal from PhysicalScreenSize.
 */
#include "framework/core/QORUtils.h"

#include "framework/core/Debug.h"
#include "platform/engine/PerRun.h"
#include "platform/native/Device.h"

#include <algorithm>
#include <cmath>

namespace Framewell {

using Platform::Device;

namespace {

constexpr float kSmallTabletInches = 7;
constexpr float kLargeTabletInches = 9;

Engine::PerRun<std::optional<QString>> s_locale;

} // namespace

float QORUtils::GetAspectValue()
{
    const QSize screen = Device::Get().ScreenSize();
    // Longer side over shorter, so turning the device changes nothing.
    const double ratio =
        float(std::max(screen.width(), screen.height())) / float(std::min(screen.width(), screen.height()));
    // One decimal is kept: 2048 by 1536 gives 1.333 and then 1.3, which GetCameraAspect can match.
    return float(std::nearbyint(ratio * 10) / 10);
}

QORUtils::CameraAspect QORUtils::GetCameraAspect()
{
    if (qFuzzyCompare(GetAspectValue(), 1.3f))
        return CameraAspect::IPAD;
    // Every ratio other than 1.3 and 1.5 ends up as IPHONE5, even 1.4 or 1.6.
    return qFuzzyCompare(GetAspectValue(), 1.5f) ? CameraAspect::IPHONE4 : CameraAspect::IPHONE5;
}

bool QORUtils::IsSquareish()
{
    return GetAspectValue() <= 1.5f;
}

bool QORUtils::IsIphone5()
{
    // Since the value is rounded to tenths, this takes 1.8 or more: 16:9 is 1.78 and passes, 1.7
    // does not.
    return GetAspectValue() >= 1.76;
}

float QORUtils::PhysicalScreenSize()
{
    const Device& device = Device::Get();
    // The diagonal in inches: 1200 by 1920 at 240 dpi is 5 by 8, about 9.4.
    return std::hypot(float(device.ScreenSize().width()) / device.Dpi(),
                      float(device.ScreenSize().height()) / device.Dpi());
}

bool QORUtils::IsIpad()
{
    return PhysicalScreenSize() >= kSmallTabletInches;
}

float QORUtils::TargetScreenSize(float minPhysicalSize, float maxPhysicalSize, float minTargetSize, float maxTargetSize)
{
    const float inches = std::clamp(PhysicalScreenSize(), minPhysicalSize, maxPhysicalSize);
    // Clamping holds the fraction between 0 and 1. For the width, 8 inches is halfway from 7 to 9
    // and gives 770. The two physical limits must differ, or this divides by zero.
    return std::lerp(minTargetSize, maxTargetSize, (inches - minPhysicalSize) / (maxPhysicalSize - minPhysicalSize));
}

float QORUtils::TargetScreenWidth()
{
    return TargetScreenSize(kSmallTabletInches, kLargeTabletInches, 640, 900);
}

float QORUtils::TargetScreenHeight()
{
    return TargetScreenSize(kSmallTabletInches, kLargeTabletInches, 1156, 1512);
}

QString QORUtils::GetPhoneLocale()
{
    // The platform is asked only while nothing is stored. Anything but Android, or an Android
    // device that reports no locale, gets "en_US".
    if (!*s_locale) {
        const bool isAndroid = Device::Get().RunningPlatform() == Platform::RuntimePlatform::Android;
        *s_locale = (isAndroid ? Device::Get().Locale() : std::nullopt).value_or("en_US");
    }
    return **s_locale;
}

QString QORUtils::GetDeviceId()
{
    // The id alone fetches an account's credentials, so it stays out of the log.
    Debug::Log("DeviceId is: ");
    return Device::Get().AndroidId();
}

// The four typed readers below all go through this one store.
Platform::LegacyPreferences& QORUtils::GetAndroidPreferences()
{
    return Platform::LegacyPreferences::Get();
}

QString QORUtils::GetAndroidPreferenceString(const QString& key, const QString& def)
{
    return GetAndroidPreferences().getPreferenceString(key, def);
}

bool QORUtils::GetAndroidPreferenceBool(const QString& key, bool def)
{
    return GetAndroidPreferences().getPreferenceBoolean(key, def);
}

qint64 QORUtils::GetAndroidPreferenceLong(const QString& key, qint64 def)
{
    return GetAndroidPreferences().getPreferenceLong(key, def);
}

int QORUtils::GetAndroidPreferenceInt(const QString& key, int def)
{
    return GetAndroidPreferences().getPreferenceInt(key, def);
}

} // namespace Framewell
