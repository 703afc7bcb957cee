import QtQuick
import Vorlex.Engine
import Vorlex.Ui

ToggleBase {
    id: root

    implicitWidth: 96
    implicitHeight: Theme.touchTarget

    Card {
        anchors.centerIn: parent
        width: 88
        height: 48
        radius: 24
        color: root.isOn ? Theme.good : Theme.bar
        opacity: root.interactable ? 1 : 0.5

        Card {
            x: root.isOn ? 45 : 5
            y: 5
            width: 38
            height: 38
            radius: 19
            color: root.isOn ? Theme.text : Theme.quiet

            Behavior on x { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
        }
    }
}
