import QtQuick
import Vorlex.Ui

Button {
    id: root

    readonly property NextButtonController controller: next

    kind: Button.Primary
    onClicked: next.OnNextClicked()

    NextButtonController { id: next; text: root.label }
}
