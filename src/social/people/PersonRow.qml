import QtQuick
import QtQuick.Layouts
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Social

// A person in a people list, with their one action. Rows of a group share one card: only its ends are rounded.
Tappable {
    id: root

    // "top", "normal", "bottom" or "single", from the row's place in its group.
    property string background: "normal"
    readonly property bool roundTop: background === "top" || background === "single"
    readonly property bool roundBottom: background === "bottom" || background === "single"

    height: 116
    onClicked: cell.CellClicked()

    UserCellController {
        id: cell
        userImage: picture.userImage
        playerName: name
        realname: second
        level: picture.levelLabel
        starImage: picture.levelBadge
        playButton: action
        topCellBG: "top"
        normalCellBG: "normal"
        bottomCellBG: "bottom"
        singleCellBG: "single"
    }

    GroupCard { anchors.fill: parent; roundTop: root.roundTop; roundBottom: root.roundBottom; pressed: root.pressed }
    RowLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 18; rightMargin: 18 }
        height: 116
        spacing: Theme.gap

        UserPicture { id: picture; size: 80 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label { id: name; Layout.fillWidth: true; font: Theme.strong; shrinks: true }
            Label { id: second; Layout.fillWidth: true; visible: text !== ""; font: Theme.detail; color: Theme.quiet }
        }
        Button { id: action; objectName: "PersonAction"; implicitHeight: 72; onClicked: cell.OnPlayClicked() }
    }
}
