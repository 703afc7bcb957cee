import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Game
import Vorlex.Home

// The bar above the screens. What its buttons do is bound in the scene, or by a screen through GetButton.
Rectangle {
    id: root

    readonly property HeaderController controller: header
    readonly property LabelBase timeLabel: time.label
    readonly property LabelBase inkLabel: ink.label
    readonly property Item inkSymbol: ink.iconItem

    // A screen with a clock and no way back is a round, whose title is its score.
    readonly property bool showsScore: time.visible && !back.visible

    signal backClicked
    signal storeClicked
    signal settingsClicked
    signal doneClicked
    signal nextClicked
    signal languageClicked
    signal practiceDoneClicked

    objectName: "Header"
    height: Theme.headerHeight
    color: Theme.bar

    VorlexHeaderController {
        id: header
        logo: wordmark
        title: caption
        progressBar: progress
        buttons: [
            HeaderButtonConfiguration { option: HeaderButton.Back; button: back },
            HeaderButtonConfiguration { option: HeaderButton.Store; button: store },
            HeaderButtonConfiguration { option: HeaderButton.Settings; button: settings },
            HeaderButtonConfiguration { option: HeaderButton.Done; button: done },
            HeaderButtonConfiguration { option: HeaderButton.Next; button: next },
            HeaderButtonConfiguration { option: HeaderButton.Save; button: save },
            HeaderButtonConfiguration { option: HeaderButton.Chat; button: chat },
            HeaderButtonConfiguration { option: HeaderButton.Language; button: language },
            HeaderButtonConfiguration { option: HeaderButton.Time; button: time },
            HeaderButtonConfiguration { option: HeaderButton.InkGained; button: ink },
            HeaderButtonConfiguration { option: HeaderButton.PracticeDone; button: practiceDone }
        ]
    }

    Label { id: wordmark; objectName: "HeaderLogo"; anchors.centerIn: parent; text: "VORLEX"; font: Theme.wordmark }
    Label {
        id: caption
        objectName: "HeaderTitle"
        anchors.centerIn: parent
        width: parent.width - 2 * (Math.max(leftSide.width, rightSide.width, Theme.touchTarget) + 2 * Theme.gap)
        font: root.showsScore ? Theme.figure : Theme.title
        color: root.showsScore ? Theme.highlight : Theme.text
        centered: true
        shrinks: true
        visible: false
    }

    Row {
        id: leftSide
        anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }

        IconButton { id: back; objectName: "HeaderBack"; icon: "arrow_back"; color: Theme.text; visible: false; onClicked: root.backClicked() }
        IconButton { id: settings; objectName: "HeaderSettings"; icon: "settings"; visible: false; onClicked: root.settingsClicked() }
        HeaderFigure { id: time; objectName: "HeaderTime"; icon: "timer" }
    }

    Row {
        id: rightSide
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }

        IconButton { id: language; objectName: "HeaderLanguage"; icon: "language"; visible: false; onClicked: root.languageClicked() }
        ChatButton { id: chat; objectName: "HeaderChat"; visible: false }
        IconButton { id: store; objectName: "HeaderStore"; icon: "store"; visible: false; onClicked: root.storeClicked() }
        HeaderTextButton { id: save; objectName: "HeaderSave"; text: "Save" }
        HeaderTextButton { id: next; objectName: "HeaderNext"; text: "Next"; onClicked: root.nextClicked() }
        HeaderTextButton { id: done; objectName: "HeaderDone"; text: "Done"; onClicked: root.doneClicked() }
        // Practice earns no ink.
        HeaderFigure { id: ink; objectName: "HeaderInk"; icon: "opacity"; iconColor: Theme.ink; opacity: practiceDone.visible ? 0 : 1 }
        HeaderTextButton {
            id: practiceDone
            objectName: "HeaderPracticeDone"
            text: "Done"
            onClicked: root.practiceDoneClicked()

            PracticeDoneController {}
        }
    }

    ProgressBar {
        id: progress
        objectName: "HeaderProgress"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.edge
        fillAmount: 1
        visible: false
    }
}
