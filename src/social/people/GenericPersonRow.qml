import QtQuick
import QtQuick.Layouts
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Social

// A person in a list of earlier opponents or of invitations, with one action.
Tappable {
    id: root

    property string background: "normal"

    height: 116
    onClicked: cell.CellClicked()

    GenericUserCellController {
        id: cell
        userImage: picture.userImage
        playerName: name
        level: picture.levelLabel
        levelHolder: picture.levelBadge
        playButton: action
        topCellBG: "top"
        normalCellBG: "normal"
        bottomCellBG: "bottom"
        singleCellBG: "single"
    }

    GroupCard {
        anchors.fill: parent
        roundTop: root.background === "top" || root.background === "single"
        roundBottom: root.background === "bottom" || root.background === "single"
        pressed: root.pressed
    }
    RowLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 18; rightMargin: 18 }
        height: 116
        spacing: Theme.gap

        UserPicture { id: picture; size: 80 }
        Label { id: name; Layout.fillWidth: true; font: Theme.strong; shrinks: true }
        Button { id: action; objectName: "PersonAction"; implicitHeight: 72; onClicked: cell.OnPlayClicked() }
    }
}
