import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Shop

// One wallpaper, with the button that saves it to the device. The button stands below the title where its words fit
// there, and otherwise spans the card below the picture.
Card {
    id: root

    property alias source: picture.source
    property alias title: caption.text
    readonly property real besideWidth: width - picture.width - 3 * Theme.margin
    // A button's words take all but a margin of its width; its implicit width keeps three.
    readonly property bool buttonBeside: save.implicitWidth - 2 * Theme.margin <= besideWidth

    height: buttonBeside ? 300 : picture.height + save.height + 3 * Theme.margin

    WallpaperCellController { id: cell; wallpaperImage: picture }

    Picture {
        id: picture
        anchors { left: parent.left; leftMargin: Theme.margin; top: parent.top; topMargin: root.buttonBeside ? 30 : Theme.margin }
        width: 240
        height: 240
    }
    Label {
        id: caption
        anchors { left: picture.right; right: parent.right; margins: Theme.margin }
        y: root.buttonBeside ? save.y - Theme.margin - height : picture.y + (picture.height - height) / 2
        font: Theme.title
        shrinks: true
    }
    Button {
        id: save
        objectName: "Save" + root.objectName
        x: root.buttonBeside ? picture.x + picture.width + Theme.margin : Theme.margin
        y: root.buttonBeside ? (root.height + caption.height + Theme.margin - height) / 2 : picture.y + picture.height + Theme.margin
        width: root.buttonBeside ? root.besideWidth : root.width - 2 * Theme.margin
        text: "WALLPAPER_SAVE"
        icon: "download"
        onClicked: cell.SaveWallpaper()
    }
}
