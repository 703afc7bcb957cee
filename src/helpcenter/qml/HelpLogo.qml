import QtQuick
import Vorlex.HelpCenter

Item {
    width: parent ? parent.width : 0
    implicitHeight: 120
    Rectangle { id: ground; anchors.fill: parent }
    HelpIcon { id: mark; anchors.centerIn: parent; text: "support"; font.pixelSize: 72; width: 72; height: 72 }
    LogoElement { background: ground; logoImage: mark }
}
