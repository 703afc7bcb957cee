#include "platform/desktop/DesktopDevice.h"

#include "platform/desktop/PrivateFile.h"

#include <QRandomGenerator>
#include <QSysInfo>

#include <stdexcept>

namespace Platform {
namespace {

QString ReadOrMakeAndroidId(const QString& file)
{
    if (const auto stored = PrivateFile::Read(file); stored && !stored->isEmpty())
        return QString::fromLatin1(*stored);
    QString id = QString("%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QChar('0'));
    PrivateFile::Write(file, id.toLatin1());
    return id;
}

} // namespace

DesktopDevice::DesktopDevice(DeviceProfile profile, const DataDirectory& directory)
    : profile(std::move(profile))
    , m_dataPath(directory.Path())
    , m_androidId(ReadOrMakeAndroidId(directory.File("device-id")))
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
