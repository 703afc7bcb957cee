import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Home

ModalScreen {
    objectName: "InfoPopupView"
    seeThrough: true

    InfoPopupController { id: info; description: message; bubble: card; pointerCenter: pointer }

    Tappable { anchors.fill: parent; onClicked: info.ConfirmClicked() }

    Item {
        id: pointer

        Rectangle { x: -14; y: 28; width: 28; height: 28; rotation: 45; antialiasing: true; color: Theme.tile }
        Card {
            id: card
            objectName: "InfoBubble"
            width: 420
            height: Math.max(Theme.touchTarget, message.implicitHeight + 2 * Theme.margin)
            radius: Theme.gap
            color: Theme.tile

            Label {
                id: message
                anchors { left: parent.left; leftMargin: Theme.margin; right: close.left; verticalCenter: parent.verticalCenter }
                color: Theme.textOnLight
                wraps: true
            }
            IconButton {
                id: close
                objectName: "InfoBubbleClose"
                anchors.right: parent.right
                icon: "close"
                size: Theme.smallIcon
                color: Theme.textOnLight
                onClicked: info.ConfirmClicked()
            }
        }
    }
}
