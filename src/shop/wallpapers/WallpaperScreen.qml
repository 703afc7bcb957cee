import QtQuick
import Vorlex.Ui
import Vorlex.Shop

AppScreen {
    objectName: "WallpaperView"
    title: "WALLPAPER_TITLE"

    WallpaperViewController {}

    ScrollColumn {
        anchors.fill: parent

        Item { width: 1; height: Theme.gap }
        WallpaperCell { objectName: "Wallpaper1"; width: parent.width; title: "FEATURE_WALLPAPER_1"; source: "Art/Features/wallpaper_1" }
        WallpaperCell { objectName: "Wallpaper2"; width: parent.width; title: "FEATURE_WALLPAPER_2"; source: "Art/Features/wallpaper_2" }
        WallpaperCell { objectName: "Wallpaper3"; width: parent.width; title: "FEATURE_WALLPAPER_3"; source: "Art/Features/wallpaper_3" }
    }
}
