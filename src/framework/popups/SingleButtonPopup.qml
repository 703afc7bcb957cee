import QtQuick
import QtQuick.Layouts
import Vorlex.Ui

PopupFrame {
    objectName: "SingleButtonPopup"
    content: [
        PopupTitle { id: title },
        PopupText { id: body },
        Button { id: confirm; Layout.fillWidth: true; kind: Button.Primary; onClicked: alert.Confirm() }
    ]

    SingleButtonAlertView { id: alert; titleText: title; bodyText: body; confirmButtonText: confirm.label }
}
