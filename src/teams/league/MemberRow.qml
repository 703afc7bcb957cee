import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Teams

// One member of a finished league: place, picture, name, league points and coins.
Tappable {
    id: root

    width: parent?.width ?? 0
    height: 84
    onClicked: row.OnClick()

    TeamMemberCellController {
        id: row
        colorBGLight: Theme.card
        colorBGDark: Theme.cardMuted
        colorBGLightPulse: Theme.second
        colorBGDarkPulse: Theme.second
        pulseLength: 0.8
        position: place
        teamName: name
        score: points
        coinReward: coins
        avatar: face.userImage
        background: ground
    }

    Card { id: ground; anchors.fill: parent; radius: Theme.radius / 2 }
    Label { id: place; x: Theme.gap; width: 40; anchors.verticalCenter: parent.verticalCenter; font: Theme.strong; centered: true }
    UserPicture { id: face; x: 60; anchors.verticalCenter: parent.verticalCenter; size: 60 }
    Label { id: name; objectName: "MemberRowName"; anchors { left: face.right; leftMargin: Theme.gap; right: points.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter } font: Theme.detailStrong; shrinks: true }
    Label { id: points; anchors { right: coinRow.left; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter } font: Theme.detailStrong; color: Theme.quiet }
    Row {
        id: coinRow
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        spacing: 4

        Rectangle { width: 24; height: 24; radius: 12; color: Theme.highlight; anchors.verticalCenter: parent.verticalCenter }
        Label { id: coins; font: Theme.strong; color: Theme.highlight }
    }
}
