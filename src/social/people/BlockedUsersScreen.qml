import QtQuick
import Vorlex.Ui
import Vorlex.Social

// The blocked players, to be unblocked.
AppScreen {
    objectName: "BlockedUsersView"
    title: "LIST_BLOCKED_TITLE"

    BlockedUserListController {
        tableView: table
        spinner: busy
        emptyState: nobody
        cellTemplate: Component { PersonRow {} }
        loadingTemplate: Component { EmptyCell {} }
    }
    Table { id: table; objectName: "BlockedTable"; anchors.fill: parent; spacing: 0 }
    Spinner { id: busy; anchors.centerIn: parent; visible: false }
    EmptyState { id: nobody; anchors.centerIn: parent; icon: "block"; text: "LIST_BLOCKED_EMPTY"; visible: false }
}
