import QtQuick
import Vorlex.Engine

Tappable {
    id: root

    property alias text: label.text
    property bool quiet: false

    implicitHeight: 84

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: root.quiet ? "#E1E4E8" : "#2F3B47"
        opacity: root.pressed ? 0.75 : 1
    }
    SheetText {
        id: label
        anchors.fill: parent
        color: root.quiet ? "#1C242C" : "white"
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
