import QtQuick
import Vorlex.Ui
import Vorlex.Social
import Vorlex.Teams

// Friends to invite into the team: the game's, with a search for anyone by name, or the social network's.
AppScreen {
    objectName: "TeamInviteFriendsView"

    TeamInviteFriendsController {
        tableView: table
        tableViewContent: table
        tableViewContentLoading: loading
        tableViewController: frame
        userCellTemplate: Component { PersonRow {} }
        headerCellTemplate: Component { HeaderCell {} }
        searchCellTemplate: Component { SearchRow {} }
    }

    Item {
        id: frame
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 115

        Table { id: table; objectName: "TeamInviteTable"; anchors.fill: parent; spacing: 0 }
        Item {
            id: loading
            objectName: "TeamInviteLoading"
            anchors.fill: parent

            Card { anchors { fill: parent; margins: Theme.margin; bottomMargin: 0 } }
            Spinner { id: busy; anchors { left: parent.left; leftMargin: Theme.margin * 2; verticalCenter: parent.verticalCenter; verticalCenterOffset: Theme.margin / 2 } }
            Label { anchors { left: busy.right; leftMargin: Theme.margin; verticalCenter: busy.verticalCenter } text: "Loading..."; color: Theme.quiet }
        }
    }
}
