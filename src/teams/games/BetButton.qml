import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Teams

// One bet of the lobby's row; the chip lies on it while it is chosen.
Tappable {
    id: root

    property int amount
    readonly property BettingButton controller: bet

    implicitWidth: 120
    implicitHeight: 104
    onClicked: bet.OnClick()

    BettingButton { id: bet; chip: chosen }
    Card { anchors.fill: parent; color: root.pressed ? Theme.cardPressed : Theme.card }
    Card { id: chosen; anchors.fill: parent; color: Theme.action; visible: false }
    Row {
        anchors.centerIn: parent
        spacing: 4

        Icon { name: "toll"; size: Theme.smallIcon; color: chosen.visible ? Theme.textOnLight : Theme.highlight; anchors.verticalCenter: parent.verticalCenter }
        Label { objectName: "Bet" + root.amount; text: root.amount; font: Theme.title; color: chosen.visible ? Theme.textOnLight : Theme.text }
    }
}
