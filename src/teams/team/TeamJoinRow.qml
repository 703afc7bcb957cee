import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Teams

// One open team: its shirt, name and number of members. The last row of the list sits a little lower.
Tappable {
    id: root

    width: parent?.width ?? 0
    height: 125
    onClicked: cell.OnClick()

    TeamCellController { id: cell; teamName: name; numOfMembers: members; teamAvatar: shirt; background: ground; normalImage: "normal"; bottomImage: "bottom" }

    Card {
        id: ground

        property string style: "normal"

        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 113
        color: root.pressed ? Theme.cardPressed : Theme.card
    }
    Picture { id: shirt; x: Theme.margin; y: (ground.height - height) / 2; width: 92; height: 92 }
    Label { id: name; objectName: "TeamJoinRowName"; anchors { left: shirt.right; leftMargin: Theme.margin; right: arrow.left; rightMargin: Theme.gap; bottom: shirt.verticalCenter } font: Theme.strong; shrinks: true }
    Label { id: members; anchors { left: name.left; right: name.right; top: shirt.verticalCenter; topMargin: 4 } font: Theme.detail; color: Theme.quiet }
    Icon { id: arrow; anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: ground.verticalCenter } name: "chevron_right"; size: 34 }
}
