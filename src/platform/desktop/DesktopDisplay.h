#pragma once

#include "platform/desktop/DeviceProfile.h"
#include "platform/native/Display.h"

namespace Platform {

/// Full screen is the window's. The resolution is the profile's, since the canvas is scaled to the window anyway.
class DesktopDisplay : public Display {
public:
    explicit DesktopDisplay(DeviceProfile& profile);

    bool IsFullScreen() const override;
    void SetFullScreen(bool isFullScreen) override;
    void SetResolution(QSize resolution) override;

private:
    DeviceProfile& m_profile;
};

} // namespace Platform
