import QtQuick
import Vorlex.Ui
import Vorlex.Social

// The players met before, to be invited again.
AppScreen {
    objectName: "PreviousOpponentsView"
    title: "NEW_GAME_PREVIOUS_OPPONENTS"

    PreviousOpponentsController { tableView: table; spinner: busy; emptyState: nobody; cellTemplate: Component { GenericPersonRow {} } }
    Table { id: table; objectName: "PreviousOpponentsTable"; anchors.fill: parent; spacing: 0 }
    Spinner { id: busy; anchors.centerIn: parent; visible: false }
    EmptyState { id: nobody; anchors.centerIn: parent; icon: "history"; text: "LIST_PREVIOUS_EMPTY"; visible: false }
}
