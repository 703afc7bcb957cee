import QtQuick
import Vorlex.Engine
import Vorlex.Ui

// What comes after the last level that the tiles show.
Item {
    height: parent?.height ?? 0

    Label { y: 120; width: parent.width; font: Theme.heading; color: Theme.highlight; centered: true }
    Picture { anchors.centerIn: parent; width: 260; height: 260; source: "Art/Icons/level_star" }
    Label {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 2 * Theme.margin; bottomMargin: 120 }
        font: Theme.body
        color: Theme.quiet
        centered: true
        wraps: true
    }
}
