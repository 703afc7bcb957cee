pragma ComponentBehavior: Bound
import QtQuick
import Vorlex.Shop

// Offers the feature that a screen needs, until the player owns it.
Item {
    id: root

    property alias featureName: offer.featureName
    readonly property FloatingStoreCellToggler toggler: offer

    implicitHeight: 330
    visible: false

    FloatingStoreCellToggler { id: offer; shopCellTemplate: Component { ShopCell { width: root.width } } }
}
