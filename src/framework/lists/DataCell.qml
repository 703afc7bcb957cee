import QtQuick
import Vorlex.Ui

// One line of a striped list of figures. A name that does not fit beside its figure goes on to a second line, and the
// cell grows for it.
Card {
    implicitWidth: parent?.width ?? 0
    implicitHeight: Math.max(64, name.implicitHeight + 2 * Theme.gap)
    radius: Theme.gap

    DataCellController { title: name; data: value; colorBGDark: Theme.cardMuted; colorBGLight: Theme.card }
    Label {
        id: name
        anchors { left: parent.left; right: value.left; margins: Theme.margin; verticalCenter: parent.verticalCenter }
        color: Theme.quiet
        wraps: true
        maximumLineCount: 2
    }
    Label {
        id: value
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        font: Theme.strong
    }
}
