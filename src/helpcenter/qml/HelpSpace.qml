import QtQuick
import Vorlex.HelpCenter

Item {
    width: parent ? parent.width : 0
    implicitHeight: 24
    Rectangle { id: ground; anchors.fill: parent }
    SpaceElement { background: ground }
}
