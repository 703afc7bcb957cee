import QtQuick
import Vorlex.Ui
import Vorlex.Game

// The guided round. The instruction lies over the board, the cursor above everything; the header shows the clock.
AppScreen {
    id: root

    property alias timerText: clock.timerText

    objectName: "TutorialGameView"
    title: "Tutorial"
    headerButtons: [HeaderButton.Time]
    framerate: ViewController.High
    keepInHistory: false
    closesWithBackKey: false

    TutorialViewController {
        id: tutorial
        wordController: field.wordController
        boardController: field.boardController
        wordControllerPosition: field.wordItem
        timeController: clock
        instructionText: instruction
        cursor: pointer
        tileAimationDelay: 0.5
    }
    TimeController { id: clock }

    Item {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        height: Theme.dashboardHeight - 2 * Theme.margin

        Card {
            width: 220
            height: parent.height

            Label { x: Theme.margin; y: 10; text: "Score"; font: Theme.caption; color: Theme.quiet }
            Label {
                objectName: "TutorialScore"
                x: Theme.margin
                anchors.bottom: parent.bottom
                font: Theme.figure
                ScoreController {}
            }
        }
        Button {
            objectName: "SkipTutorial"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            kind: Button.Quiet
            icon: "skip_next"
            text: "TUTORIAL_BUTTON_SKIP"
            onClicked: tutorial.SkipTutorial()
        }
    }

    PlayField { id: field; gameController: tutorial }

    Card {
        objectName: "TutorialInstruction"
        x: field.boardLayout.x + (field.boardLayout.width - width) / 2
        y: field.boardLayout.y + (field.boardLayout.height - height) / 2
        width: field.boardLayout.width - 2 * Theme.margin
        height: instruction.implicitHeight + 4 * Theme.margin
        opacity: 0
        color: Theme.bar
        borderWidth: 4
        borderColor: Theme.highlight

        Label {
            id: instruction
            objectName: "TutorialInstructionText"
            anchors.centerIn: parent
            width: parent.width - 4 * Theme.margin
            font: Theme.title
            centered: true
            wraps: true
        }
    }

    Item {
        id: pointer
        objectName: "TutorialCursor"
        visible: false

        Icon { x: -size * 0.3; y: -size * 0.1; name: "touch_app"; size: 120; color: Theme.highlight }
    }
}
