import QtQuick
import QtQuick.Layouts
import Vorlex.Ui

PopupFrame {
    objectName: "MessageChoicePopup"
    content: [
        PopupTitle { id: title },
        PopupText { id: body },
        Button { id: confirm; Layout.fillWidth: true; kind: Button.Primary; onClicked: alert.Confirm() },
        Button { id: cancel; Layout.fillWidth: true; kind: Button.Quiet; onClicked: alert.Cancel() }
    ]

    MessageChoiceAlertView {
        id: alert
        titleText: title
        bodyText: body
        confirmButtonText: confirm.label
        cancelButtonText: cancel.label
    }
}
