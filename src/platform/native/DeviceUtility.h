#pragma once

#include "platform/engine/Role.h"

#include <QByteArray>

namespace Platform {

/// The app's own helper on the device, for what the system offers no common service for.
class DeviceUtility : public Engine::Role<DeviceUtility> {
public:
    /// Stores a PNG picture among the device's wallpapers. What `option` means is the helper's own.
    virtual void SaveWallpaper(const QByteArray& png, int option) = 0;
};

} // namespace Platform
