import QtQuick
import Vorlex.Ui

// The dots under a Pager. The screen tells the controller how many there are and which is marked.
Item {
    readonly property PageIndicatorController controller: dots

    implicitHeight: 2 * Theme.margin
    // The controller counts a gap after the last dot too.
    transform: Translate { x: Theme.gap / 2 }

    PageIndicatorController {
        id: dots
        indicatorTemplate: Rectangle { radius: width / 2 }
        indicatorColor: Theme.cardPressed
        indicatorColorActive: Theme.text
        indicatorSize: 16
        padding: Theme.gap
    }
}
