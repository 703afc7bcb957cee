import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Shop

// What one level unlocks, and the level; a lock until the player gets there.
Picture {
    width: 120
    height: 120

    RewardTileController { lockedSprite: "Art/Features/locked"; icon: symbol; level: number.label }
    Picture { id: symbol; anchors.fill: parent }
    Badge { id: number; anchors { right: parent.right; bottom: parent.bottom } }
}
