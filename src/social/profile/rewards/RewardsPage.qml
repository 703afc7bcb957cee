import QtQuick
import Vorlex.Social

// Sixteen rewards, four by four.
Item {
    readonly property Item grid: cells

    height: parent?.height ?? 0

    RewardsGridController {}
    Grid {
        id: cells
        anchors.centerIn: parent
        columns: 4
        spacing: 12
    }
}
