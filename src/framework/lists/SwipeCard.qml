import QtQuick
import Vorlex.Ui

// A card of a pile, which the player can swipe away while its controller is enabled.
Card {
    readonly property SwipableCardController controller: swiping

    borderWidth: 3
    borderColor: Theme.cardPressed

    SwipableCardController { id: swiping }
}
