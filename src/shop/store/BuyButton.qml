import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Shop

// The buy button of one product: its price with the currency's icon, or a word for what it cannot be.
Tappable {
    id: root

    readonly property BuyButtonController controller: buy

    implicitWidth: 200
    implicitHeight: 84
    onClicked: buy.BuyProduct()

    BuyButtonController {
        id: buy
        priceText: price
        purchasedText: stateText
        priceImage: currency
        coinSprite: "Art/Icons/coin"
        inkSprite: "Art/Icons/ink"
    }
    Slab {
        anchors.fill: parent
        color: Theme.second
        edgeColor: Theme.secondEdge
        sunk: root.pressed

        Row {
            anchors.centerIn: parent
            spacing: 8

            Picture { id: currency; anchors.verticalCenter: parent.verticalCenter; width: 34; height: 34 }
            Label { id: price; anchors.verticalCenter: parent.verticalCenter; font: Theme.button }
        }
        Label {
            id: stateText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, root.width - Theme.margin)
            visible: false
            font: Theme.buttonCapitals
            shrinks: true
        }
    }
}
