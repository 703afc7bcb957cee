#pragma once

#include "platform/native/LegacyPreferences.h"

#include <QString>

#include <optional>

namespace Framewell {

/// The device as the game sees it: the screen's measures, its locale and id, and the previous version's preferences.
class QORUtils {
public:
    enum class CameraAspect { IPHONE5, IPAD, IPHONE4 };

    /// The long side over the short one, to one decimal place.
    [[nodiscard]] static float GetAspectValue();
    [[nodiscard]] static CameraAspect GetCameraAspect();
    [[nodiscard]] static bool IsSquareish();
    [[nodiscard]] static bool IsIphone5();
    [[nodiscard]] static bool IsiPhone4() { return false; }

    /// The screen's diagonal in inches.
    [[nodiscard]] static float PhysicalScreenSize();

    /// The tablet test.
    [[nodiscard]] static bool IsIpad();

    /// Maps the diagonal, clamped to the physical range, onto the target range.
    [[nodiscard]] static float TargetScreenSize(float minPhysicalSize, float maxPhysicalSize, float minTargetSize,
                                                float maxTargetSize);
    [[nodiscard]] static float TargetScreenWidth();
    [[nodiscard]] static float TargetScreenHeight();

    /// As in "en_US"; read once.
    [[nodiscard]] static QString GetPhoneLocale();
    [[nodiscard]] static QString GetDeviceId();
    [[nodiscard]] static std::optional<QString> GetAdvertisingId() { return std::nullopt; }
    [[nodiscard]] static QString GetDeviceToken() { return ""; }

    [[nodiscard]] static Platform::LegacyPreferences& GetAndroidPreferences();
    [[nodiscard]] static QString GetAndroidPreferenceString(const QString& key, const QString& def);
    [[nodiscard]] static bool GetAndroidPreferenceBool(const QString& key, bool def);
    [[nodiscard]] static qint64 GetAndroidPreferenceLong(const QString& key, qint64 def);
    [[nodiscard]] static int GetAndroidPreferenceInt(const QString& key, int def);
};

} // namespace Framewell
