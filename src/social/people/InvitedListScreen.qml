import QtQuick
import Vorlex.Ui
import Vorlex.Social

// The invitations that wait for an answer, to be withdrawn.
AppScreen {
    objectName: "InvitedListView"
    title: "LIST_INVITED_TITLE"

    InvitedListController { tableView: table; emptyState: nobody; cellTemplate: Component { GenericPersonRow {} } }
    Table { id: table; objectName: "InvitedTable"; anchors.fill: parent; spacing: 0 }
    EmptyState { id: nobody; anchors.centerIn: parent; icon: "mail"; text: "LIST_INVITED_EMPTY"; visible: false }
}
