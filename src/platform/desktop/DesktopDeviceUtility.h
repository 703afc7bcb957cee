#pragma once

#include "platform/desktop/DataDirectory.h"
#include "platform/native/DeviceUtility.h"

#include <QStringList>

namespace Platform {

/// Saves wallpapers as files in the device's folder "Wallpapers", and says so in a sheet.
class DesktopDeviceUtility : public DeviceUtility {
public:
    explicit DesktopDeviceUtility(const DataDirectory& directory)
        : m_folder(directory.File("Wallpapers"))
    {
    }

    void SaveWallpaper(const QByteArray& png, int option) override;

    /// The files saved, in order.
    QStringList savedFiles;

private:
    QString m_folder;
};

} // namespace Platform
