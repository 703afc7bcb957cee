import QtQuick
import Vorlex.Ui

// A heading and a few lines, below an illustration that is centred on the point where it is declared.
Item {
    id: root

    required property Item pager
    property alias title: heading.text
    property alias text: lines.text
    default property alias illustration: stage.data

    width: pager.width
    height: pager.height

    data: [
        Item { id: stage; x: root.width / 2; y: root.height * 0.35 },
        Label {
            id: heading
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.height * 0.35 + 280
            width: 560
            font: Theme.heading
            centered: true
            shrinks: true
        },
        Label {
            id: lines
            anchors { top: heading.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
            width: 540
            color: Theme.quiet
            centered: true
            wraps: true
        }
    ]
}
