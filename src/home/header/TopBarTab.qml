import QtQuick
import Vorlex.Engine
import Vorlex.Ui

// One of the two tabs of TopBarButtons.
Tappable {
    id: root

    property bool selected: false
    readonly property LabelBase label: caption

    anchors.verticalCenter: parent.verticalCenter
    width: (parent.width - Theme.gap) / 2

    Card { anchors.fill: parent; color: root.selected ? Theme.second : root.pressed ? Theme.card : Theme.bar }
    Label {
        id: caption
        anchors { fill: parent; margins: Theme.gap }
        font: Theme.detailStrong
        color: root.selected ? Theme.text : Theme.quiet
        centered: true
        shrinks: true
    }
}
