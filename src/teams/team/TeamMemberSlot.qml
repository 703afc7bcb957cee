import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Teams

// One member slot of the team panel: a member with their league points, Invite, or a vacant place.
Tappable {
    id: root

    readonly property TeamPlayerAvatarController controller: slot
    property color memberColor: Theme.card

    implicitHeight: 168
    onClicked: slot.OnClick()

    TeamPlayerAvatarController {
        id: slot
        avatarImage: face.userImage
        chips: points
        username: name
        profile: member
        invite: vacancy
        inviteText: vacancyText
        inviteButton: vacancyIcon
        background: ground
        button: root
        playerColor: root.memberColor
    }

    Card { id: ground; anchors.fill: parent; opacity: root.pressed ? 0.8 : 1 }
    Column {
        id: member
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.edge
        spacing: 4

        UserPicture { id: face; anchors.horizontalCenter: parent.horizontalCenter; size: 80 }
        Label { id: name; objectName: "MemberName"; width: parent.width; font: Theme.detailStrong; centered: true; shrinks: true }
        Label { id: points; width: parent.width; font: Theme.detail; color: Theme.highlight; centered: true }
    }
    Column {
        id: vacancy
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.edge
        spacing: Theme.gap
        visible: false

        Icon { id: vacancyIcon; anchors.horizontalCenter: parent.horizontalCenter; size: 56; color: Theme.groundDeep }
        Label { id: vacancyText; objectName: "SlotText"; width: parent.width; font: Theme.detailStrong; color: Theme.groundDeep; centered: true; shrinks: true }
    }
}
