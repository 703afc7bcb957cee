import QtQuick
import QtQuick.Layouts
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Shop

// The shop's row of one feature. The last row of a section is shorter, which leaves room before the next title.
Item {
    id: root

    readonly property ShopCellController controller: cell

    implicitWidth: parent?.width ?? 0
    height: 350

    ShopCellController {
        id: cell
        cellBackground: frame
        normalCellBG: "normal"
        bottomCellBG: "bottom"
        titleText: title
        subtitleText: subtitle
        descriptionText: description
        iconImage: icon
        colorBackground: tint
        buyButton: buy.controller
        unlockRibbon: ribbon
        unlockRibbonText: ribbonText
    }

    Card {
        id: frame

        property string look: "normal"

        width: parent.width
        height: tint.height
        color: Theme.card
    }
    Card {
        id: tint
        width: parent.width
        height: 330
        radius: Theme.radius
        opacity: 0.3
    }
    Item {
        anchors { left: tint.left; right: tint.right; top: tint.top; bottom: tint.bottom; margins: Theme.margin }

        Card {
            id: plate
            width: 120
            height: 120
            radius: Theme.radius
            color: Theme.groundDeep

            Picture { id: icon; anchors.centerIn: parent; width: 96; height: 96 }
        }
        ColumnLayout {
            anchors { left: plate.right; leftMargin: Theme.margin; right: parent.right; top: parent.top }
            spacing: 4

            Label { id: title; Layout.fillWidth: true; font: Theme.title }
            Label { id: subtitle; Layout.fillWidth: true; font: Theme.detailStrong; visible: text !== "" }
            Label { id: description; Layout.fillWidth: true; font: Theme.detail; color: Theme.quiet; wraps: true; maximumLineCount: 3 }
        }
        Card {
            id: ribbon
            anchors { left: parent.left; verticalCenter: buy.verticalCenter }
            width: Math.min(ribbonText.implicitWidth + 2 * Theme.margin, buy.x - Theme.gap)
            height: 48
            radius: height / 2
            color: Theme.bad
            visible: false

            Label { id: ribbonText; anchors.centerIn: parent; width: parent.width - Theme.margin; font: Theme.detailStrong; centered: true; shrinks: true }
        }
        BuyButton { id: buy; anchors { right: parent.right; bottom: parent.bottom } width: 220 }
    }
}
