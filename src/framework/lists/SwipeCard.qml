import QtQuick
import Vorlex.Ui

// A card of a pile, which the player can swipe away while its controller is enabled.
Card {
    readonly property SwipableCardController controller: swiping

    border { width: 3; color: Theme.cardPressed }
    antialiasing: true

    SwipableCardController { id: swiping }
}
