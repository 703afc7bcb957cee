import QtQuick
import Vorlex.Engine
import Vorlex.Ui

// A short column of rows that scrolls, inside the screen's margins. Rows take `width: parent.width`.
Flickable {
    id: root

    default property alias rows: column.data
    property alias spacing: column.spacing
    property alias topPadding: column.topPadding
    readonly property Item content: column
    // The button below the column, where it has one: the column ends a gap above it, so that no line is cut off
    // against the button, and the last one rests as far above it when scrolled to the end.
    property Item above: null

    anchors.bottom: above ? above.top : undefined
    anchors.bottomMargin: above ? Theme.gap : 0
    contentHeight: column.implicitHeight + 2 * Theme.margin
    flickableDirection: Flickable.VerticalFlick
    clip: true
    boundsBehavior: Flickable.DragOverBounds
    flickDeceleration: Theme.flickDeceleration
    maximumFlickVelocity: Theme.maximumFlickVelocity

    flickableData: [
        Column {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: root.width - 2 * Theme.margin
            spacing: Theme.gap
        },
        WheelScroller {}
    ]
}
