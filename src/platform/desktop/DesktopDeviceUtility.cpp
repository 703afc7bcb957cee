/*
 * Writes the image to a numbered file and reports success or failure on a sheet.
 */
#include "platform/desktop/DesktopDeviceUtility.h"

#include "platform/desktop/SimulatedSheet.h"

#include <QDir>
#include <QFile>

namespace Platform {

void DesktopDeviceUtility::SaveWallpaper(const QByteArray& png, int /*option*/)
{
    QDir().mkpath(m_folder);
    // The number follows the successful saves of this object: after two of them comes
    // wallpaper-3.png, and a failed save leaves its number to the next.
    const QString path = m_folder + QString("/wallpaper-%1.png").arg(savedFiles.size() + 1);
    QFile file(path);
    const bool isSaved = file.open(QIODevice::WriteOnly) && file.write(png) == png.size();
    if (isSaved)
        savedFiles.append(path);
    const QString body = isSaved ? "Saved as " + path + " (" + QString::number(png.size()) + " bytes)"
                                 : "Could not write " + path + ": " + file.errorString();
    SimulatedSheet::Show({.title = "Wallpaper", .body = body, .choices = {}, .cancel = "OK"}, {});
}

} // namespace Platform
