import QtQuick
import Vorlex.Ui

// One line of a striped list of figures.
Card {
    implicitWidth: parent?.width ?? 0
    implicitHeight: 64
    radius: Theme.gap

    DataCellController { title: name; data: value; colorBGDark: Theme.cardMuted; colorBGLight: Theme.card }
    Label {
        id: name
        anchors { left: parent.left; right: value.left; margins: Theme.margin; verticalCenter: parent.verticalCenter }
        color: Theme.quiet
    }
    Label {
        id: value
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        font: Theme.strong
    }
}
