import QtQuick
import Vorlex.Ui
import Vorlex.Social

// The player's friends on the social network.
AppScreen {
    objectName: "FacebookInvitesView"
    title: "NEW_GAME_FACEBOOK"

    FacebookInvitesController {
        tableView: table
        cellTemplate: Component { PersonRow {} }
        headerTemplate: Component { HeaderCell {} }
        loadingTemplate: Component { EmptyCell {} }
        emptyState: nobody
    }
    Table { id: table; objectName: "FacebookFriendsTable"; anchors.fill: parent; spacing: 0 }
    EmptyState { id: nobody; anchors.centerIn: parent; icon: "public"; text: "LIST_FACEBOOK_EMPTY"; visible: false }
}
