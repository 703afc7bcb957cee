import QtQuick
import Vorlex.Ui
import Vorlex.Social

// The player's friends, and a box to find anyone by name.
AppScreen {
    objectName: "VorlexFriendsView"
    title: "LIST_FRIENDS_TITLE"

    VorlexFriendsController {
        tableView: table
        spinner: busy
        emptyState: nobody
        cellTemplate: Component { PersonRow {} }
        headerTemplate: Component { HeaderCell {} }
        searchTemplate: Component { SearchRow {} }
    }
    Table { id: table; objectName: "FriendsTable"; anchors.fill: parent; spacing: 0 }
    // Below the search row.
    Spinner { id: busy; anchors.horizontalCenter: parent.horizontalCenter; y: 600; visible: false }
    EmptyState { id: nobody; anchors.horizontalCenter: parent.horizontalCenter; y: 560; icon: "group"; text: "LIST_FRIENDS_EMPTY"; visible: false }
}
