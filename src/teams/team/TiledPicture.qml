pragma ComponentBehavior: Bound
import QtQuick
import Vorlex.Engine

// A picture repeated side by side over the item. The texture rectangle says which stretch of the endless repeat shows,
// counted in copies of the picture: from (uvX, uvY), uvWidth copies across and uvHeight copies down.
Item {
    id: root

    property string source
    property real uvX: 0
    property real uvY: 0
    property real uvWidth: 1
    property real uvHeight: 1

    readonly property real tileWidth: width / Math.max(uvWidth, 0.001)
    readonly property real tileHeight: height / Math.max(uvHeight, 0.001)

    clip: true

    Grid {
        id: tiles

        // One copy more than fits each way, so that a shift never shows an edge.
        readonly property int across: Math.ceil(root.uvWidth) + 1
        readonly property int down: Math.ceil(root.uvHeight) + 1

        x: -(root.uvX - Math.floor(root.uvX)) * root.tileWidth
        y: -(root.uvY - Math.floor(root.uvY)) * root.tileHeight
        columns: across

        Repeater {
            model: tiles.across * tiles.down

            Picture {
                required property int index

                width: root.tileWidth
                height: root.tileHeight
                source: root.source
            }
        }
    }
}
