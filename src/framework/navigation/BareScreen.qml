import QtQuick
import Vorlex.Ui

// A screen without a transition or margins of its own; most screens are an AppScreen or a ModalScreen.
// Its objectName is its name in analytics and in tests.
Item {
    property alias title: view.headerTitle
    property alias headerButtons: view.headerButtons
    property alias modal: view.isModal
    property alias keepInHistory: view.shouldKeepInHistory
    property alias closesWithBackKey: view.closeWithAndroidBackButton
    property alias framerate: view.targetFramerate
    property alias trackOnShow: view.trackOnShow
    readonly property VorlexViewController viewController: view

    anchors.fill: parent

    VorlexViewController {
        id: view
        headerButtons: [HeaderButton.Back]
        trackOnShow: true
        confirmationPopupTemplate: Component { MessageChoicePopup {} }
        noChoicePopupTemplate: Component { SingleButtonPopup {} }
    }
}
