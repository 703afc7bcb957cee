pragma ComponentBehavior: Bound
import QtQuick
import Vorlex.Game

// A board of sixteen tiles, as large as it is made wide. It takes input only when it is traceable.
Item {
    id: root

    property alias gameController: board.gameController
    property alias wordController: board.wordController
    property alias trail: input.trail
    property alias traceable: input.enabled
    readonly property BoardController controller: board

    implicitWidth: tiles.width
    implicitHeight: width

    Item {
        anchors.centerIn: parent
        width: tiles.width
        height: tiles.height
        scale: root.width / width

        Item { id: lines; anchors.fill: parent }
        Item {
            id: tiles
            width: 592
            height: 592

            BoardController { id: board; lineHolder: lines; tileTemplate: Component { BoardTile { pitch: 154 } } }
            BoardInputController { id: input; enabled: false }
        }
    }
}
