import QtQuick
import QtQuick.Layouts
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Shop
import Vorlex.Teams

// A chip pack on offer: its picture, how many chips it brings, a line about it and its buy button.
Item {
    id: root

    // The height while the texts take a line each, which the controller sets: the last row sits lower. The row grows
    // for a line about the pack that takes two.
    property real shortestHeight: 120

    height: shortestHeight + ground.height - 108

    ChipPackController {
        id: cell
        normalCellBackground: "normal"
        bottomCellBackground: "bottom"
        amountText: amount
        descriptionText: description
        iconImage: picture
        buyButton: buy.controller
        background: ground
    }

    Card {
        id: ground

        property string style: "normal"

        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: Math.max(108, lines.implicitHeight + 2 * Theme.gap)

        Picture {
            id: picture
            anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
            width: 80
            height: 80
        }
        ColumnLayout {
            id: lines
            anchors { left: picture.right; leftMargin: 18; right: buy.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: 2

            Label { id: amount; objectName: "ChipPackAmount"; Layout.fillWidth: true; font: Theme.strong; color: Theme.highlight }
            Label { id: description; Layout.fillWidth: true; font: Theme.detail; color: Theme.quiet; wraps: true; maximumLineCount: 2 }
        }
        BuyButton {
            id: buy
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            width: 176
            height: 76
        }
    }
}
