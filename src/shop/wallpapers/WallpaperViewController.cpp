/*
 * Turns the cell's wallpaper into PNG bytes at a size that covers the screen, and hands them to
 * the device to save.
 */
#include "shop/wallpapers/WallpaperViewController.h"

#include "platform/engine/Resources.h"
#include "platform/engine/Shielded.h"
#include "platform/native/Device.h"
#include "platform/native/DeviceUtility.h"

#include <QBuffer>
#include <QImageReader>

namespace Vorlex {
namespace {

/// The option that the game always passes with a wallpaper.
constexpr int kWallpaperOption = 1;

} // namespace

QByteArray WallpaperCellController::EncodeToPNG() const
{
    if (!m_wallpaperImage)
        return {};
    const auto file = Engine::Resources::Get().Locate(m_wallpaperImage->Source());
    if (!file)
        return {};
    QImageReader reader(*file);
    // Set before the read, which applies it. The picture covers the screen and may exceed it on
    // one side: 1000 x 2000 for a 1080 x 1920 screen becomes 1080 x 2160.
    reader.setScaledSize(reader.size().scaled(Platform::Device::Get().ScreenSize(), Qt::KeepAspectRatioByExpanding));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    reader.read().save(&buffer, "PNG");
    return png;
}

void WallpaperCellController::SaveWallpaper()
{
    Engine::Shielded([&] { Platform::DeviceUtility::Get().SaveWallpaper(EncodeToPNG(), kWallpaperOption); });
}

} // namespace Vorlex
