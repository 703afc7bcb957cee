import QtQuick
import Vorlex.Ui
import Vorlex.Shop

// What one level unlocks.
Card {
    width: 120
    height: 120
    radius: Theme.gap
    color: Theme.cardMuted

    RewardTileController {}
}
