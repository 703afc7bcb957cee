import QtQuick
import Vorlex.Ui
import Vorlex.Game

Item {
    readonly property BoardMiniController controller: board

    implicitWidth: 280
    implicitHeight: 288

    BoardMiniController {
        id: board
        parentContent: tiles
        unlitLetterColor: Theme.quiet
        litLetterColor: Theme.textOnLight
        tileTemplate: Component {
            Item {
                width: 64
                height: 66

                TileMiniController { id: tile; letterLabel: letter }
                Slab {
                    anchors.fill: parent
                    radius: Theme.gap
                    color: tile.selected ? Theme.action : Theme.card
                    edgeColor: tile.selected ? Theme.actionEdge : Theme.bar

                    Label { id: letter; anchors.fill: parent; font: Theme.heading; centered: true }
                }
            }
        }
    }
    Grid { id: tiles; columns: 4; spacing: 8 }
}
