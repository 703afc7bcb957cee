import QtQuick
import Vorlex.Ui

// Pages side by side, of which a swipe turns one. A page, declared here or built into `content`, takes the pager's
// width and height.
Flickable {
    id: root

    default property alias pages: row.data
    readonly property Item content: row
    readonly property ScrollViewSnapper snapper: snapping

    contentWidth: row.width
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.DragOverBounds
    interactive: contentWidth > width
    clip: true

    flickableData: [
        Row { id: row; height: root.height },
        ScrollViewSnapper {
            id: snapping
            isVertical: false
            maxSnapAhead: 1
            // There is always a page to go to, and it pulls at any speed.
            maxDistance: Infinity
            breakVelocity: 100000
            snappingForce: 12
            velocitySnapMultiplier: 0.4
            restingVelocity: 30
        }
    ]
}
