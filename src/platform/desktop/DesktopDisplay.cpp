#include "platform/desktop/DesktopDisplay.h"

#include "platform/engine/scene/Stage.h"

namespace Platform {

using Engine::Stage;

DesktopDisplay::DesktopDisplay(DeviceProfile& profile)
    : m_profile(profile)
{
}

bool DesktopDisplay::IsFullScreen() const
{
    return Stage::Find() && Stage::Get().Window().windowStates().testFlag(Qt::WindowFullScreen);
}

void DesktopDisplay::SetFullScreen(bool isFullScreen)
{
    if (Stage::Find() && isFullScreen != IsFullScreen())
        Stage::Get().Window().setWindowStates(isFullScreen ? Qt::WindowFullScreen : Qt::WindowNoState);
}

void DesktopDisplay::SetResolution(QSize resolution)
{
    // The screen keeps its size in inches, or a tablet would turn into a phone.
    m_profile.dpi *= float(resolution.width()) / float(m_profile.screenSize.width());
    m_profile.screenSize = resolution;
}

} // namespace Platform
