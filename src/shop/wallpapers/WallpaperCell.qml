import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Shop

// One wallpaper, with the button that saves it to the device.
Card {
    id: root

    property alias source: picture.source
    property alias title: caption.text

    height: 300

    WallpaperCellController { id: cell; wallpaperImage: picture }

    Picture {
        id: picture
        anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        width: 240
        height: 240
    }
    Column {
        anchors { left: picture.right; right: parent.right; margins: Theme.margin; verticalCenter: parent.verticalCenter }
        spacing: Theme.margin

        Label { id: caption; width: parent.width; font: Theme.title; shrinks: true }
        Button {
            objectName: "Save" + root.objectName
            width: parent.width
            text: "WALLPAPER_SAVE"
            icon: "download"
            onClicked: cell.SaveWallpaper()
        }
    }
}
