#pragma once

#include "platform/engine/Role.h"

#include <QSize>

namespace Platform {

/// The settings of the device's screen.
class Display : public Engine::Role<Display> {
public:
    [[nodiscard]] virtual bool IsFullScreen() const = 0;
    virtual void SetFullScreen(bool isFullScreen) = 0;

    /// The pixels that the app draws from now on; Device::ScreenSize follows.
    virtual void SetResolution(QSize resolution) = 0;
};

} // namespace Platform
