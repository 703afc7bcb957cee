pragma ComponentBehavior: Bound
import QtQuick
import Vorlex.Ui

// A picture of letter tiles, with a traced path and bonus labels.
Item {
    id: root

    property string letters
    property int columns: 4
    property int pitch: 116
    property var path: []
    /// Tile index to the key of its bonus label, e.g. "TILE_DOUBLE_WORD".
    property var bonuses: ({})

    function centreOf(tile) { return Qt.point((tile % columns + 0.5) * pitch, (Math.floor(tile / columns) + 0.5) * pitch) }

    anchors.centerIn: parent
    width: columns * pitch
    height: Math.ceil(letters.length / columns) * pitch

    Repeater {
        model: Math.max(0, root.path.length - 1)

        Rectangle {
            required property int index
            readonly property point from: root.centreOf(root.path[index])
            readonly property point to: root.centreOf(root.path[index + 1])

            x: from.x
            y: from.y - height / 2
            width: Math.hypot(to.x - from.x, to.y - from.y)
            height: 18
            transformOrigin: Item.Left
            rotation: Math.atan2(to.y - from.y, to.x - from.x) * 180 / Math.PI
            antialiasing: true
            color: Theme.highlight
        }
    }
    Repeater {
        model: root.letters.length

        Slab {
            id: tile

            required property int index
            readonly property bool traced: root.path.includes(index)
            readonly property string bonus: root.bonuses[index] || ""

            x: root.centreOf(index).x - width / 2
            y: root.centreOf(index).y - height / 2
            width: root.pitch - 16
            height: width
            color: traced ? Theme.action : Theme.tile
            edgeColor: traced ? Theme.actionEdge : Theme.tileEdge

            Label { anchors.centerIn: parent; text: root.letters[tile.index]; font: Theme.figure; color: Theme.textOnLight }
            Badge {
                x: -8
                y: -8
                visible: tile.bonus !== ""
                text: tile.bonus
                textColor: Theme.text
                color: ({ "TILE_DOUBLE_LETTER": Theme.good, "TILE_TRIPLE_LETTER": Theme.second, "TILE_DOUBLE_WORD": Theme.violet })[tile.bonus] || Theme.bad
            }
        }
    }
}
