import QtQuick
import Vorlex.Ui
import Vorlex.Shop

WalletPill {
    id: root

    objectName: "InkWallet"

    InkCounter { inkText: root.label; inkProgressSlider: gauge }
    ProgressBar { id: gauge; anchors.fill: parent; color: Theme.card; trackColor: "transparent" }
    Icon { x: 12; y: 12; name: "opacity"; size: Theme.smallIcon; color: Theme.ink }
}
