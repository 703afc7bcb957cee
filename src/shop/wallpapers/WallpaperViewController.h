#pragma once

#include "framework/navigation/ScreenController.h"
#include "platform/engine/controls/Picture.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// The screen of the wallpapers that the player can save to the device.
class WallpaperViewController : public Framewell::ScreenController, public Engine::Role<WallpaperViewController> {
    Q_OBJECT
    QML_ELEMENT

public:
    static void Open() { Get().PushScreen(); }
};

/// One wallpaper with its save button.
class WallpaperCellController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Picture* wallpaperImage MEMBER m_wallpaperImage)

public:
    /// Hands the picture, as PNG, to the device.
    Q_INVOKABLE void SaveWallpaper();

    /// The wallpaper as it is saved: the picture drawn to fill a phone's screen.
    [[nodiscard]] QByteArray EncodeToPNG() const;

private:
    Engine::Picture* m_wallpaperImage = nullptr;
};

} // namespace Vorlex
