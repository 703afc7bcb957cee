import QtQuick
import Vorlex.Engine
import Vorlex.Desktop

// The network's full-screen ad, above everything else. Its children go below the title.
TouchLayer {
    id: root

    readonly property SimulatedAd ad: behaviour
    property alias title: heading.text
    property alias detail: body.text
    default property alias contents: column.data

    anchors.fill: parent
    z: 2

    SimulatedAd { id: behaviour }

    Rectangle { anchors.fill: parent; color: "#1C242C" }
    Rectangle {
        anchors { fill: column; margins: -40 }
        radius: 32
        color: "#F7F8FA"
    }
    Column {
        id: column
        anchors.centerIn: parent
        width: 520
        spacing: 16

        SheetText {
            text: "Simulated"
            color: "#B4530A"
            font { pixelSize: 20; weight: Font.Bold; letterSpacing: 2; capitalization: Font.AllUppercase }
        }
        SheetText { id: heading; width: column.width; font { pixelSize: 40; weight: Font.Bold } }
        SheetText { id: body; width: column.width; color: "#4A555F" }
        SheetText { width: column.width; text: "Nobody paid for this ad."; color: "#66717C"; font.pixelSize: 22 }
    }
}
