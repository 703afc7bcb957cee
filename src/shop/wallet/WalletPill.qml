import QtQuick
import Vorlex.Engine
import Vorlex.Ui

// A balance behind the symbol of its currency. Children lie on the pill, whose left end is theirs.
Tappable {
    id: root

    default property alias content: pill.data
    readonly property LabelBase label: amount

    implicitWidth: Math.max(120, amount.implicitWidth + 72)
    implicitHeight: Theme.touchTarget

    data: [
        Card {
            id: pill
            anchors.centerIn: parent
            width: root.width
            height: 52
            radius: height / 2
            color: root.pressed ? Theme.cardPressed : Theme.bar
        },
        Label {
            id: amount
            anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
            text: "0"
            font: Theme.detailStrong

            AnimateLabel { shortens: true }
        }
    ]
}
