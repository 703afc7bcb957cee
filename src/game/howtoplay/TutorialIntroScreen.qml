import QtQuick
import QtQuick.Layouts
import Vorlex.Ui
import Vorlex.Game

ModalScreen {
    objectName: "TutorialIntroView"
    seeThrough: true
    keepInHistory: false

    TutorialIntroViewController { id: intro; popup: sheet; welcomeText: welcome; popupText: offer; skipTutorial: skip.label }

    Sheet {
        id: sheet
        anchors.centerIn: parent

        PopupTitle { id: welcome }
        PopupText { id: offer }
        Button {
            objectName: "TutorialIntroPlay"
            Layout.fillWidth: true
            kind: Button.Primary
            text: "Play"
            onClicked: intro.OnPlayPressed()
        }
        Button {
            id: skip
            objectName: "TutorialIntroSkip"
            Layout.fillWidth: true
            kind: Button.Quiet
            onClicked: intro.OnSkipPressed()
        }
    }
}
