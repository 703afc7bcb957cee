import QtQuick
import QtQuick.Layouts
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Shop
import Vorlex.Teams

// A chip pack on offer: its picture, how many chips it brings, a line about it and its buy button.
Item {
    id: root

    height: 120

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

        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Theme.margin; rightMargin: Theme.margin }
        height: 108

        Picture {
            id: picture
            anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
            width: 80
            height: 80
        }
        ColumnLayout {
            anchors { left: picture.right; leftMargin: 18; right: buy.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: 2

            Label { id: amount; objectName: "ChipPackAmount"; Layout.fillWidth: true; font: Theme.strong; color: Theme.highlight }
            Label { id: description; Layout.fillWidth: true; font: Theme.detail; color: Theme.quiet; shrinks: true }
        }
        BuyButton {
            id: buy
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            width: 176
            height: 76
        }
    }
}
