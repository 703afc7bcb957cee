import QtQuick
import Vorlex.Engine
import Vorlex.Ui

// One unlocked level: the medal, the title with its numeral, and what was done.
Item {
    height: parent?.height ?? 0

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 300
        height: 300
        Picture { anchors.fill: parent }
    }
    Label { y: 320; width: parent.width; font: Theme.heading; centered: true; shrinks: true }
    Label {
        y: 380
        anchors { left: parent.left; right: parent.right; margins: 2 * Theme.margin }
        font: Theme.body
        color: Theme.quiet
        centered: true
        wraps: true
    }
}
