import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Teams

// Above the board of a team round: the player and their team, the teammate who helps, and the opponent.
Item {
    id: root

    readonly property TeamPlaySectionController controller: strip
    // Each name has its half of the strip, up to the helper in the middle.
    readonly property real nameWidth: (width - helper.width) / 2 - me.width - myShirt.width - 4 * Theme.gap

    TeamPlaySectionController {
        id: strip
        player1Avatar: me.userImage
        player2Avatar: opponent.userImage
        player1TeamIcon: myShirt
        player2TeamIcon: theirShirt
        player1Username: myName
        player2Username: theirName
        boosterTeamMember: helper.userImage
        boosterTeamMemberObject: helper
    }

    Card { anchors.fill: parent; color: Theme.groundDeep }
    Row {
        anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap

        UserPicture { id: me; size: 64 }
        Picture { id: myShirt; anchors.verticalCenter: parent.verticalCenter; width: 44; height: 44 }
        Label { id: myName; objectName: "TeamStripPlayer1"; anchors.verticalCenter: parent.verticalCenter; width: root.nameWidth; font: Theme.detailStrong; shrinks: true }
    }
    UserPicture { id: helper; objectName: "TeamHelper"; anchors.centerIn: parent; size: 48; visible: false }
    Row {
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap
        layoutDirection: Qt.RightToLeft

        UserPicture { id: opponent; size: 64 }
        Picture { id: theirShirt; anchors.verticalCenter: parent.verticalCenter; width: 44; height: 44 }
        Label { id: theirName; objectName: "TeamStripPlayer2"; anchors.verticalCenter: parent.verticalCenter; width: root.nameWidth; font: Theme.detailStrong; horizontalAlignment: Text.AlignRight; shrinks: true }
    }
}
