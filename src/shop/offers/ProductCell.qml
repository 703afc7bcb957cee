import QtQuick
import Vorlex.Ui
import Vorlex.Shop

// A cell of an offer popup that sells one product.
Item {
    id: root

    // Grows for a description of three lines rather than cutting it short.
    height: Math.max(112, what.implicitHeight + 2 * Theme.margin + Theme.gap)

    ProductCellScript { id: cell; description1: what; priceLabel: buy.label; buyButton: buy }

    Card {
        anchors { fill: parent; bottomMargin: Theme.gap }

        Label {
            id: what
            anchors { left: parent.left; leftMargin: Theme.margin; right: buy.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            font: Theme.strong
            wraps: true
            maximumLineCount: 3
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
