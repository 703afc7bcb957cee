import QtQuick
import Vorlex.Ui
import Vorlex.Shop
import Vorlex.Teams

// The player's chips, the stake of team games.
WalletPill {
    id: root

    objectName: "ChipWallet"

    ChipCounter { chipText: root.label }
    Icon { x: 8; y: 8; name: "toll"; size: 36; color: Theme.highlight }
}
