import QtQuick
import Vorlex.Ui
import Vorlex.Social

// The ranking of the last fifteen days: three values up the side, five dates along the bottom.
Card {
    id: root

    implicitWidth: parent?.width ?? 0
    implicitHeight: 300
    color: Theme.cardMuted

    ChartRankingProfileView { lineChart: line; yAxisTop: top; yAxisMiddle: middle; yAxisBottom: bottom; xAxisLabels: dates; emptyText: empty.label }

    Label { id: title; x: Theme.margin; y: 16; text: "STATS_CHART_TITLE"; font: Theme.caption; color: Theme.quiet }
    Item {
        id: values
        anchors { left: parent.left; leftMargin: Theme.margin; top: line.top; bottom: line.bottom }
        width: 76

        // Each on the grid line of its value.
        Label { id: top; y: line.inset - height / 2; font: Theme.detail; color: Theme.quiet }
        Label { id: middle; anchors.verticalCenter: parent.verticalCenter; font: Theme.detail; color: Theme.quiet }
        Label { id: bottom; y: parent.height - line.inset - height / 2; font: Theme.detail; color: Theme.quiet }
    }
    LineChart {
        id: line
        objectName: "RankingChart"
        anchors { left: values.right; right: parent.right; rightMargin: Theme.margin; top: title.bottom; topMargin: 20; bottom: dates.top; bottomMargin: 10 }
        gridColor: Theme.card
        antialiasing: true
    }
    EmptyState {
        id: empty
        objectName: "RankingChartEmpty"
        anchors { centerIn: line; horizontalCenterOffset: -values.width / 2 }
        width: root.width - 2 * Theme.margin
        visible: line.empty
        icon: "show_chart"
        text: "STATS_CHART_EMPTY"
    }
    // The dates of points 0, 3, 7, 11 and 14, each under its point.
    Item {
        id: dates
        anchors { left: line.left; leftMargin: line.inset; right: line.right; rightMargin: line.inset; bottom: parent.bottom; bottomMargin: 14 }
        height: 28

        component DateLabel: Label {
            required property int point
            x: (parent?.width ?? 0) * point / 14 - width / 2
            font: Theme.detail
            color: Theme.quiet
        }
        DateLabel { point: 0 }
        DateLabel { point: 3 }
        DateLabel { point: 7 }
        DateLabel { point: 11 }
        DateLabel { point: 14 }
    }
}
