import QtQuick
import Vorlex.Ui

// One of the Material icons, by its name: "settings", "chevron_right".
Item {
    id: root

    property string name
    property color color: Theme.quiet
    property int size: Theme.icon

    implicitWidth: size
    implicitHeight: size

    Text {
        anchors.centerIn: parent
        text: root.name
        textFormat: Text.PlainText
        color: root.color
        font { family: "Material Icons"; pixelSize: root.size }
    }
}
