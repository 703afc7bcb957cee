import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Game

// One letter tile. Its board gives the distance from one tile's centre to the next.
Item {
    id: root

    property int pitch
    readonly property bool hasBonus: tile.bonus !== TileController.None
    readonly property color bonusColor: ["transparent", Theme.good, Theme.second, Theme.violet, Theme.bad][tile.bonus]

    x: tile.column * pitch
    y: tile.row * pitch
    z: tile.isTutorialTile ? 1 : 0
    width: pitch - 24
    height: width

    TileController {
        id: tile
        letterLabel: letter
        scoreLabel: points
        badgeLabel: badgeCaption
        body: body
        selectedImage: overlay
        connectionLine: line
        touchController: touchArea
        textColorSelected: Theme.textOnLight
        blackColor: Theme.textOnLight
    }

    Item {
        anchors.centerIn: parent
        width: root.pitch
        height: root.pitch

        TileTouchAreaController { id: touchArea; circleRadius: 0.4 * root.pitch }
    }

    // Both its ends lie beneath tiles, whether it runs straight or diagonally.
    Item {
        id: line

        Rectangle { y: -height / 2; width: 1.25 * root.pitch; height: 20; color: Theme.highlight; antialiasing: true }
    }

    Item {
        id: body
        y: -2
        width: root.width
        height: root.height + Theme.edge

        // Faces rather than rectangles: a pressed tile is scaled, and a face is drawn on whole pixels at any scale,
        // without seams.
        SlabFace {
            id: face
            anchors.fill: parent
            color: Theme.tile
            edgeColor: Theme.tileEdge
            edge: Theme.edge
            radius: Theme.radius
            borderColor: root.bonusColor
            borderWidth: root.hasBonus ? 6 : 0

            Picture {
                width: parent.width
                height: parent.height - Theme.edge
                visible: tile.isTutorialTile
                source: visible ? "Art/Tiles/tile_green" : ""
            }
        }
        SlabFace {
            id: overlay
            anchors.fill: parent
            opacity: 0
            color: Theme.action
            edgeColor: Theme.actionEdge
            edge: Theme.edge
            radius: Theme.radius
        }

        Label { id: letter; width: root.width; height: root.height; font: Theme.display; color: Theme.textOnLight; centered: true }
        Label { id: points; x: root.width - width - 14; y: 8; font: Theme.detailStrong; color: Theme.textOnLight }
        Item {
            x: -6
            y: -6
            width: 52
            height: 34
            visible: root.hasBonus

            SlabFace { anchors.fill: parent; color: root.bonusColor; radius: height / 2 }
            Label { id: badgeCaption; anchors.centerIn: parent; font: Theme.badge; color: Theme.text }
        }
    }
}
