import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Shop

WalletPill {
    id: root

    objectName: "InkWallet"

    InkCounter { inkText: root.label; inkProgressSlider: gauge }
    ProgressBar { id: gauge; anchors.fill: parent; color: Theme.card; trackColor: "transparent" }
    Picture { x: 10; y: 10; width: 32; height: 32; source: "Art/Icons/ink" }
}
