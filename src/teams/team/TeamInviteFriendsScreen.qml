import QtQuick
import QtQuick.Layouts
import Vorlex.Ui
import Vorlex.Social
import Vorlex.Teams

// Friends to invite into the team: the game's, with a search for anyone by name, or the social network's. The card
// is as high as its rows, up to a limit, and scrolls beyond it.
ModalScreen {
    objectName: "TeamInviteFriendsView"
    seeThrough: true

    TeamInviteFriendsController {
        id: list
        title: heading
        tableView: table
        tableViewContent: table
        tableViewContentLoading: loading
        emptyState: nobody
        tableViewController: frame
        userCellTemplate: Component { PersonRow {} }
        headerCellTemplate: Component { HeaderCell {} }
        searchCellTemplate: Component { SearchRow {} }
    }

    Card {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
        height: bar.height + frame.height + (nobody.visible ? nobody.height + Theme.margin : 0) + Theme.margin
        radius: 36
        color: Theme.ground

        RowLayout {
            id: bar
            anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Theme.margin + 6; rightMargin: Theme.gap; topMargin: Theme.gap }
            height: 84

            Label { id: heading; Layout.fillWidth: true; font: Theme.title; shrinks: true }
            IconButton { objectName: "CloseTeamInviteFriends"; icon: "close"; onClicked: list.OnClickClose() }
        }
        Item {
            id: frame
            anchors { left: parent.left; right: parent.right; top: bar.bottom }
            height: 115

            Table { id: table; objectName: "TeamInviteTable"; anchors.fill: parent; spacing: 0; verticalMargin: 0 }
            Item {
                id: loading
                objectName: "TeamInviteLoading"
                anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }

                Card { anchors.fill: parent }
                Spinner { id: busy; anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter } }
                Label { anchors { left: busy.right; leftMargin: Theme.margin; verticalCenter: busy.verticalCenter } text: "Loading..."; color: Theme.quiet }
            }
        }
        EmptyState {
            id: nobody
            objectName: "TeamInviteNobody"
            anchors { horizontalCenter: parent.horizontalCenter; top: frame.bottom; topMargin: Theme.margin }
            width: Math.min(440, parent.width - 2 * Theme.margin)
            icon: "group"
            text: "LIST_FRIENDS_EMPTY"
            visible: false
        }
    }
}
