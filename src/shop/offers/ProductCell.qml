import QtQuick
import Vorlex.Ui
import Vorlex.Shop

// A cell of an offer popup that sells one product.
Item {
    id: root

    height: 112

    ProductCellScript { id: cell; description1: what; priceLabel: buy.label; buyButton: buy }

    Card {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; bottomMargin: Theme.gap }

        Label {
            id: what
            anchors { left: parent.left; leftMargin: Theme.margin; right: buy.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            font: Theme.strong
            wraps: true
            maximumLineCount: 2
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
