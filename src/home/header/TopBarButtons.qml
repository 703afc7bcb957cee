import QtQuick
import Vorlex.Ui
import Vorlex.Home

// The switch between a screen's two lists; it also serves as a table's row.
Item {
    readonly property TopBarButtonsController controller: tabs

    implicitHeight: 104

    TopBarButtonsController {
        id: tabs
        leftButton: first
        rightButton: second
        leftButtonText: first.label
        rightButtonText: second.label
    }
    TopBarTab { id: first; height: Theme.touchTarget + 10; selected: true; onClicked: tabs.LeftClicked() }
    TopBarTab { id: second; anchors.right: parent.right; height: Theme.touchTarget; onClicked: tabs.RightClicked() }
}
