import QtQuick
import Vorlex.Ui
import Vorlex.Social

// The results against each opponent in one board language.
AppScreen {
    objectName: "GameStatisticsView"
    title: "Game statistics"

    GameStatisticsController {
        tableView: table
        spinner: busy
        emptyState: nobody
        headerTemplate: Component { HeaderCell {} }
        cellTemplate: Component { OpponentResultRow {} }
    }
    Table { id: table; objectName: "OpponentResults"; anchors.fill: parent; spacing: 6 }
    Spinner { id: busy; anchors.centerIn: parent }
    EmptyState { id: nobody; objectName: "NoOpponentResults"; anchors.centerIn: parent; icon: "sports_esports"; text: "GAME_STATISTICS_EMPTY"; visible: false }
}
