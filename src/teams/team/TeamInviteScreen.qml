import QtQuick
import QtQuick.Layouts
import Vorlex.Ui
import Vorlex.Teams

// The captain's ways to fill the team: friends in the game, friends on the social network, or an invitation to share.
ModalScreen {
    objectName: "TeamInviteView"
    seeThrough: true
    keepInHistory: false

    TeamInviteController { id: menu }

    Sheet {
        anchors.centerIn: parent
        width: 600

        RowLayout {
            Layout.fillWidth: true

            Label { Layout.fillWidth: true; text: "TEAM_INVITE_MENU_TITLE"; font: Theme.title; shrinks: true }
            IconButton { objectName: "CloseTeamInvite"; icon: "close"; onClicked: menu.OnClickClose() }
        }
        Label { Layout.fillWidth: true; Layout.bottomMargin: Theme.gap; text: "TEAM_INVITE_MENU_DETAIL"; font: Theme.detail; color: Theme.quiet; wraps: true }
        ListRow {
            objectName: "InviteVorlexFriends"
            Layout.fillWidth: true
            color: Theme.cardMuted
            title: "NEW_GAME_FRIENDS"
            subtitle: "TEAM_INVITE_MENU_FRIENDS_DETAIL"
            leading: RoundIcon { icon: "group"; color: Theme.violet }
            onClicked: menu.OnClickInviteVorlexFriends()
        }
        ListRow {
            objectName: "InviteFacebookFriends"
            Layout.fillWidth: true
            color: Theme.cardMuted
            title: "NEW_GAME_FACEBOOK"
            subtitle: "TEAM_INVITE_MENU_FACEBOOK_DETAIL"
            leading: RoundIcon { icon: "public" }
            onClicked: menu.OnClickInviteFacebookFriends()
        }
        ListRow {
            objectName: "ShareTeamInvite"
            Layout.fillWidth: true
            color: Theme.cardMuted
            title: "NEW_GAME_SHARE"
            subtitle: "TEAM_INVITE_MENU_SHARE_DETAIL"
            chevron: false
            leading: RoundIcon { icon: "share"; color: Theme.good }
            onClicked: menu.OnClickInviteFriends()
        }
    }
}
