import QtQuick
import Vorlex.Ui

// A raised, rounded face on a darker edge, as buttons and tiles have. Children lie on the face and sink with it.
// Both are faces rather than rectangles: on the tablet the canvas is scaled, and the software renderer leaves a seam
// in a scaled rounded rectangle, through which the dark edge shows.
Item {
    id: root

    property alias color: face.color
    property alias edgeColor: edge.color
    property int radius: Theme.radius
    property bool sunk: false
    default property alias content: face.data

    data: [
        SlabFace { id: edge; y: Theme.edge; width: root.width; height: root.height - Theme.edge; radius: root.radius },
        SlabFace {
            id: face
            y: root.sunk ? Theme.edge - 2 : 0
            width: root.width
            height: root.height - Theme.edge
            radius: root.radius
        }
    ]
}
