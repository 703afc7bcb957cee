#pragma once

#include "platform/engine/Role.h"

#include <QSize>
#include <QString>

#include <optional>

namespace Platform {

enum class RuntimePlatform { Android, IPhone, WebPlayer, Editor };

enum class Reachability { NotReachable, CarrierDataNetwork, LocalAreaNetwork };

/// The device that the app runs on, and the app's own package on it.
class Device : public Engine::Role<Device> {
public:
    [[nodiscard]] virtual RuntimePlatform RunningPlatform() const = 0;
    [[nodiscard]] virtual QString Model() const = 0;
    [[nodiscard]] virtual QString OperatingSystem() const = 0;

    /// In pixels, as the device is held.
    [[nodiscard]] virtual QSize ScreenSize() const = 0;
    [[nodiscard]] virtual float Dpi() const = 0;

    /// Language and country, as in "en_US"; none when the device cannot tell.
    [[nodiscard]] virtual std::optional<QString> Locale() const = 0;

    /// Stays the same for the life of the device. It is enough to fetch an account, so it is never logged.
    [[nodiscard]] virtual QString AndroidId() const = 0;

    /// Throws when the device has no advertising service.
    [[nodiscard]] virtual QString AdvertisingId() const = 0;

    [[nodiscard]] virtual Reachability NetworkReachability() const = 0;

    [[nodiscard]] virtual QString AppVersionName() const = 0;
    [[nodiscard]] virtual int AppVersionCode() const = 0;

    /// The directory that holds the app's own files, without a closing slash.
    [[nodiscard]] virtual QString PersistentDataPath() const = 0;
};

} // namespace Platform
