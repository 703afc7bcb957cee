import QtQuick
import Vorlex.Engine
import Vorlex.Ui

BarBase {
    id: root

    property color color: Theme.second
    property alias trackColor: track.color

    implicitHeight: 22

    Card { id: track; anchors.fill: parent; radius: height / 2; color: Theme.bar }
    Card {
        width: Math.max(height, root.width * root.fillAmount)
        height: root.height
        radius: height / 2
        color: root.color
        visible: root.fillAmount > 0
    }
}
