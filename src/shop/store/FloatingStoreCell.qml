import QtQuick
import Vorlex.Ui
import Vorlex.Shop

// Offers the feature that a screen needs, until the player owns it.
// TODO: show the feature's shop row.
Card {
    property alias featureName: offer.featureName
    readonly property FloatingStoreCellToggler toggler: offer

    implicitHeight: Theme.rowHeight

    FloatingStoreCellToggler { id: offer }
    Icon { anchors.centerIn: parent; name: "lock" }
}
