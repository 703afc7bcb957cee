import QtQuick
import QtQuick.Layouts
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Shop

// A cell of an offer popup that sells a pack, or the next level of an upgrade.
Item {
    id: root

    // Grows for a description of four lines rather than cutting it short.
    height: Math.max(136, details.implicitHeight + 3 * Theme.gap)

    ProductCellDetailedScript {
        id: cell
        icon: picture
        amount: figure
        description1: what
        description2: detail
        priceLabel: buy.label
        buyButton: buy
    }

    Card {
        anchors { fill: parent; bottomMargin: Theme.gap }

        Picture {
            id: picture
            anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
            width: 84
            height: 84
        }
        Label {
            id: figure
            anchors { horizontalCenter: picture.horizontalCenter; bottom: picture.bottom; bottomMargin: -8 }
            font: Theme.badge
            color: Theme.highlight
            visible: text !== ""
        }
        ColumnLayout {
            id: details
            anchors { left: picture.right; leftMargin: 18; right: buy.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: 2

            Label { id: what; Layout.fillWidth: true; font: Theme.strong; wraps: true; maximumLineCount: 4 }
            Label { id: detail; Layout.fillWidth: true; font: Theme.detail; color: Theme.quiet; wraps: true; maximumLineCount: 2; visible: text !== "" }
        }
        Button {
            id: buy
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            width: 176
            height: 76
            capitals: false
            onClicked: cell.BuyProduct()
        }
    }
}
