import QtQuick
import Vorlex.Ui
import Vorlex.Social

// The players met before, to be invited again.
AppScreen {
    objectName: "PreviousOpponentsView"
    title: "NEW_GAME_PREVIOUS_OPPONENTS"

    PreviousOpponentsController { tableView: table; cellTemplate: Component { GenericPersonRow {} } }
    Table { id: table; objectName: "PreviousOpponentsTable"; anchors.fill: parent; spacing: 0 }
}
