pragma ComponentBehavior: Bound
import QtQuick
import Vorlex.Engine
import Vorlex.Ui

// A long list inside the screen's margins. A controller is its data source and holds its row templates.
TableBase {
    id: root

    property real sideMargin: Theme.margin

    spacing: Theme.gap
    verticalMargin: Theme.margin
    view: list

    CellLocalizer {}
    ListView {
        id: list
        anchors.fill: parent
        topMargin: root.verticalMargin
        bottomMargin: root.verticalMargin - root.spacing
        model: root.rows
        currentIndex: -1
        cacheBuffer: 0
        reuseItems: true
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        flickDeceleration: Theme.flickDeceleration
        maximumFlickVelocity: Theme.maximumFlickVelocity
        onContentYChanged: root.ReportScroll()

        delegate: TableSlot {
            id: slot
            width: list.width - 2 * root.sideMargin
            transform: Translate { x: root.sideMargin }
            Component.onCompleted: root.Occupy(slot)
            Component.onDestruction: root.Vacate(slot)
            ListView.onReused: root.Occupy(slot)
            ListView.onPooled: root.Vacate(slot)
        }

        WheelScroller {}
    }
}
