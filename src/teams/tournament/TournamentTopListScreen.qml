import QtQuick
import Vorlex.Ui
import Vorlex.Teams

AppScreen {
    objectName: "TournamentTopListView"
    title: "TOURNAMENT_TOP_LIST_TITLE"

    TournamentTopListController {
        tableView: list
        rowTemplate: Component { TournamentRow {} }
        topListHeader: Component { TournamentTopListHead {} }
        up_arrow: "arrow_drop_up"
        down_arrow: "arrow_drop_down"
    }

    Table { id: list; objectName: "TopList"; anchors.fill: parent; spacing: 0 }
}
