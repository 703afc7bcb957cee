import QtQuick
import Vorlex.Engine
import Vorlex.Shop

WalletPill {
    id: root

    objectName: "CoinWallet"

    CoinCounter { coinText: root.label }
    Picture { x: 10; y: 10; width: 32; height: 32; source: "Art/Icons/coin" }
}
