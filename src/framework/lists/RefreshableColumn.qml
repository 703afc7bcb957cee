import QtQuick
import Vorlex.Ui

// A ScrollColumn that can be pulled down to refresh. The screen listens to `pullToRefresh`.
ScrollColumn {
    id: root

    readonly property PullToRefreshController pullToRefresh: controller

    // What the row grows by pushes the others down.
    topPadding: row.height - row.implicitHeight

    flickableData: [
        PullToRefreshController { id: controller; pullToRefreshCell: cell },
        Item {
            id: row
            y: -implicitHeight
            width: root.width
            implicitHeight: 100

            PullToRefreshCell {
                id: cell
                scrollRect: root
                refreshArrow: arrow
                arrowShadow: shadow
                refreshText: hint
                defaultSprite: "arrow_downward"
                refreshingSprite: "autorenew"
            }
            Icon {
                id: arrow
                anchors { right: hint.left; rightMargin: Theme.gap; verticalCenter: hint.verticalCenter }
                name: "arrow_downward"

                Icon { id: shadow; z: -1; name: arrow.name; color: Theme.bar }
            }
            Label {
                id: hint
                anchors { bottom: parent.bottom; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
                anchors.horizontalCenterOffset: (arrow.width + Theme.gap) / 2
                text: "PULL_TO_REFRESH_LABEL_PULL"
                font: Theme.detail
                color: Theme.quiet
            }
        }
    ]
}
