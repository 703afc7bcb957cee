/*
 * Supplies the answers that need more than a field of the profile. The Android id is obtained
 * once, at construction, through a file in the data directory, so it goes with that directory and
 * not with the profile.
 */
#include "platform/desktop/DesktopDevice.h"

#include "platform/desktop/PrivateFile.h"

#include <QSysInfo>

#include <stdexcept>

namespace Platform {

DesktopDevice::DesktopDevice(DeviceProfile profile, const DataDirectory& directory)
    : profile(std::move(profile))
    , m_dataPath(directory.Path())
    , m_androidId(PrivateFile::ReadOrMakeId(directory.File("device-id")))
{
}

QString DesktopDevice::OperatingSystem() const
{
    return "Android, simulated on " + QSysInfo::prettyProductName();
}

QString DesktopDevice::AdvertisingId() const
{
    throw std::runtime_error("This device has no advertising service");
}

QString DesktopDevice::AppVersionName() const
{
    return VORLEX_VERSION_NAME;
}

int DesktopDevice::AppVersionCode() const
{
    return VORLEX_VERSION_CODE;
}

} // namespace Platform
