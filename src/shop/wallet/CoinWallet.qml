import QtQuick
import Vorlex.Ui
import Vorlex.Shop

WalletPill {
    id: root

    objectName: "CoinWallet"

    CoinCounter { coinText: root.label }
    Rectangle { x: 11; y: 11; width: 30; height: 30; radius: 15; color: Theme.highlight }
}
