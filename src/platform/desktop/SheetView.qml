pragma ComponentBehavior: Bound
import QtQuick
import Vorlex.Engine
import Vorlex.Desktop

// It belongs to the device, not to the game, and so keeps clear of the game's theme.
TouchLayer {
    objectName: "SimulatedSheet"
    anchors.fill: parent
    z: 1

    SimulatedSheet { id: sheet }

    Rectangle { anchors.fill: parent; color: "#99000000" }
    Rectangle {
        anchors { fill: column; margins: -32; bottomMargin: -64 }
        radius: 32
        color: "#F7F8FA"
    }
    Column {
        id: column
        anchors { bottom: parent.bottom; bottomMargin: 32; horizontalCenter: parent.horizontalCenter }
        width: 576
        spacing: 14

        SheetText {
            text: "Simulated"
            color: "#B4530A"
            font { pixelSize: 20; weight: Font.Bold; letterSpacing: 2; capitalization: Font.AllUppercase }
        }
        SheetText { width: column.width; text: sheet.title; font { pixelSize: 34; weight: Font.Bold } }
        SheetText { width: column.width; text: sheet.body; visible: text !== ""; maximumLineCount: 16 }
        SheetText {
            text: "Nothing is sent, posted or charged."
            color: "#66717C"
            font.pixelSize: 22
            bottomPadding: 8
        }
        Repeater {
            model: sheet.choices

            SheetButton {
                required property int index
                required property string modelData

                width: column.width
                text: modelData
                onClicked: sheet.Choose(index)
            }
        }
        SheetButton { width: column.width; text: sheet.cancel; quiet: true; onClicked: sheet.Cancel() }
    }
}
