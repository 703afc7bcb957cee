import QtQuick
import Vorlex.Engine
import Vorlex.Desktop

// The network's banner: it belongs to the device, not to the game, and so keeps clear of the game's theme.
Tappable {
    objectName: "SimulatedBanner"
    // It is built before it is placed on the stage.
    anchors { bottom: parent?.bottom; horizontalCenter: parent?.horizontalCenter }
    width: Math.min(parent?.width ?? 640, 640)
    height: 100
    z: 1
    onClicked: ad.Click()

    SimulatedAd { id: ad }

    Rectangle { anchors.fill: parent; color: "#F7F8FA"; border { color: "#C9CED4"; width: 2 } }
    Column {
        anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
        spacing: 2

        SheetText {
            text: "Simulated"
            color: "#B4530A"
            font { pixelSize: 18; weight: Font.Bold; letterSpacing: 2; capitalization: Font.AllUppercase }
        }
        SheetText { text: "Banner ad · " + ad.adUnitId; font { pixelSize: 24; weight: Font.Bold } }
    }
    SheetText {
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        text: "Ad"
        color: "#66717C"
        font.pixelSize: 20
    }
}
