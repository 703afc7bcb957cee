import QtQuick
import Vorlex.Ui

// A raised, rounded face on a darker edge, as buttons and tiles have. Children lie on the face and sink with it.
Item {
    id: root

    property alias color: face.color
    property alias edgeColor: edge.color
    property int radius: Theme.radius
    property bool sunk: false
    default property alias content: face.data

    data: [
        Rectangle { id: edge; y: Theme.edge; width: root.width; height: root.height - Theme.edge; radius: root.radius },
        Rectangle {
            id: face
            y: root.sunk ? Theme.edge - 2 : 0
            width: root.width
            height: root.height - Theme.edge
            radius: root.radius
        }
    ]
}
