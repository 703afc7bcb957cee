import QtQuick
import Vorlex.Engine
import Vorlex.Ui

// A word in the header that can be tapped.
Tappable {
    id: root

    property alias text: caption.text

    width: caption.implicitWidth + Theme.margin
    height: Theme.touchTarget
    visible: false

    Label {
        id: caption
        anchors.centerIn: parent
        font: Theme.strong
        color: Theme.highlight
        opacity: root.pressed || !root.interactable ? 0.6 : 1
    }
}
