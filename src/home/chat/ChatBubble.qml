import QtQuick
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Home

// A message row; the player's own is mirrored to the right.
Item {
    id: root

    property bool own: false
    readonly property int indent: portrait.size + Theme.gap

    height: 76

    ChatCellController { username: sender; text: line; time: clock; bubbleRect: bubble; image: portrait.userImage; closingTail: tail }

    UserPicture { id: portrait; x: root.own ? root.width - size : 0; anchors.bottom: bubble.bottom; size: 64 }
    Rectangle {
        id: tail
        x: root.own ? bubble.x + bubble.width - width : bubble.x
        anchors.bottom: bubble.bottom
        width: 2 * Theme.radius
        height: Theme.radius + Theme.edge
        radius: Theme.edge
        color: bubble.color
    }
    Card {
        id: bubble
        x: root.own ? root.width - root.indent - width : root.indent
        width: Math.max(line.width, sender.visible ? sender.width : 0) + clock.width + 52
        height: lines.implicitHeight + 34
        color: root.own ? Theme.second : Theme.card

        Column {
            id: lines
            x: 20
            y: 17

            Label { id: sender; width: Math.min(implicitWidth, root.width - 260); font: Theme.detailStrong; color: Theme.highlight }
            Label { id: line; width: Math.min(implicitWidth, root.width - 260); wraps: true }
        }
        Label {
            id: clock
            anchors { right: parent.right; rightMargin: 18; bottom: parent.bottom; bottomMargin: 18 }
            font: Theme.badge
            color: Theme.quiet
        }
    }
}
