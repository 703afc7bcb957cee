import QtQuick
import QtQuick.Layouts
import Vorlex.Ui

PopupFrame {
    objectName: "MultipleChoicePopup"
    content: [
        PopupTitle { id: title },
        PopupText { id: description },
        Button { id: first; Layout.fillWidth: true; capitals: false; onClicked: alert.ConfirmChoice1() },
        Button { id: second; Layout.fillWidth: true; capitals: false; onClicked: alert.ConfirmChoice2() },
        Button { id: third; Layout.fillWidth: true; capitals: false; onClicked: alert.ConfirmChoice3() },
        Button { id: cancel; Layout.fillWidth: true; kind: Button.Quiet; onClicked: alert.Cancel() }
    ]

    MultipleChoiceAlertView {
        id: alert
        titleText: title
        descriptionText: description
        choice1Text: first.label
        choice2Text: second.label
        choice3Text: third.label
        cancelButtonText: cancel.label
    }
}
