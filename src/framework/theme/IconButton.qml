import QtQuick
import Vorlex.Engine
import Vorlex.Ui

Tappable {
    id: root

    property alias icon: symbol.name
    property alias color: symbol.color
    property alias size: symbol.size

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget

    Rectangle {
        anchors { fill: parent; margins: 6 }
        radius: width / 2
        color: Theme.cardPressed
        visible: root.pressed
    }
    Icon { id: symbol; anchors.centerIn: parent; opacity: root.interactable ? 1 : 0.5 }
}
