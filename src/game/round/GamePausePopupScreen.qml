import QtQuick
import QtQuick.Layouts
import Vorlex.Ui
import Vorlex.Game

ModalScreen {
    objectName: "GamePausePopupView"
    seeThrough: true
    keepInHistory: false

    GamePausePopupController { id: popup }

    Sheet {
        anchors.centerIn: parent

        RoundIcon { Layout.alignment: Qt.AlignHCenter; icon: "phone_paused"; size: 140 }
        PopupTitle { text: "GAME_PAUSE_POPUP_TITLE" }
        PopupText { text: "GAME_PAUSE_POPUP_TEXT" }
        Button { objectName: "GamePauseAccept"; Layout.fillWidth: true; kind: Button.Primary; text: "GAME_PAUSE_POPUP_ACCEPT"; onClicked: popup.OnAcceptClicked() }
        Button { objectName: "GamePauseLater"; Layout.fillWidth: true; kind: Button.Secondary; text: "GAME_PAUSE_POPUP_LATER"; onClicked: popup.OnLaterClicked() }
        Button { objectName: "GamePauseCancel"; Layout.fillWidth: true; kind: Button.Quiet; text: "Cancel"; onClicked: popup.OnCancelClicked() }
    }
}
