import QtQuick
import Vorlex.Ui

// The line under the podium of a league table.
Item {
    width: parent?.width ?? 0
    height: 18

    Rectangle { anchors.centerIn: parent; width: parent.width - 2 * Theme.margin; height: 3; radius: 1.5; color: Theme.highlight; opacity: 0.6 }
}
