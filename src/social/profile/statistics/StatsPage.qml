import QtQuick
import Vorlex.Ui
import Vorlex.Social

// One board language: its chart and its figures.
Item {
    height: parent?.height ?? 0

    PageStatisticsCell {}
    ProfileStatsView {
        contentParent: rows.content
        scrollView: rows
        chartTemplate: Component { RankingChart { ViewLocalizer {} } }
        dataCellTemplate: Component { DataCell {} }
        gameStatisticsCellTemplate: Component { GameStatisticsRow {} }
    }
    ScrollColumn { id: rows; anchors.fill: parent; spacing: 6 }
}
