import QtQuick
import Vorlex.Ui

// A row with one quiet line, or a spacer.
Item {
    implicitWidth: parent?.width ?? 0
    implicitHeight: Theme.rowHeight

    EmptyCellController { title: message }
    Label { id: message; anchors.fill: parent; color: Theme.quiet; centered: true; wraps: true }
}
