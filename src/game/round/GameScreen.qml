pragma ComponentBehavior: Bound
import QtQuick
import Vorlex.Ui
import Vorlex.Game
import Vorlex.Home
import Vorlex.Shop
import Vorlex.Teams

// The timed round. Its score, clock and ink are in the header, whose labels the scene hands in.
AppScreen {
    id: root

    property alias timerText: clock.timerText
    property alias inkCount: ink.inkCount
    property alias inkSymbol: ink.backgroundImage
    property alias widgetHolder: widgets.widgetHolder
    readonly property GameController controller: game

    objectName: "GameView"
    title: "0"
    headerButtons: [HeaderButton.Time, HeaderButton.InkGained, HeaderButton.PracticeDone]
    framerate: ViewController.High

    // Coming back to a played round would send its result twice.
    keepInHistory: false
    closesWithBackKey: false

    GameController {
        id: game
        wordController: field.wordController
        boardController: field.boardController
        wordControllerPosition: field.wordItem
        boardContainer: field.boardContainer
        timeController: clock
        inkGainedController: ink
        widgetController: widgets
        teamSection: team.controller
        boardScale: boardSize
        pauseView: pause
        christmasLayer: snow
    }
    TimeController { id: clock }
    InkGainedController {
        id: ink
        plainInkSprite: Theme.ink
        copperInkSprite: Theme.divisions[1]
        silverInkSprite: Theme.divisions[2]
        goldInkSprite: Theme.divisions[3]
        platinumInkSprite: Theme.spark
    }
    WidgetController { id: widgets }
    DashboardEventHandler { mode: DashboardController.Game }
    AdsInterstitialController {}

    Item {
        id: snow
        objectName: "HolidayLayer"
        anchors.fill: parent
        visible: false

        Repeater {
            model: snow.visible ? 9 : 0

            Icon {
                required property int index

                x: (index + 0.2) * root.width / 9
                y: 170 + index * 67 % 170
                name: "ac_unit"
                size: Theme.smallIcon + index * 13 % 30
                color: Theme.card
            }
        }
    }

    // Between the dashboard and the traced word.
    TeamStrip {
        id: team
        objectName: "TeamSection"
        x: Theme.margin
        y: 168
        width: root.width - 2 * Theme.margin
        height: 96
        visible: false
    }

    // The board-size button, where there is one, has a row of its own below the board.
    PlayField {
        id: field
        gameController: game
        commentCeiling: team.visible ? team.y : height
        footHeight: sizeButton.visible ? sizeButton.height + 2 * Theme.gap : 60
    }

    Button {
        id: sizeButton
        objectName: "BoardScaleButton"
        anchors { right: parent.right; rightMargin: Theme.gap; bottom: parent.bottom; bottomMargin: Theme.gap }
        width: 92
        kind: Button.Quiet
        visible: false
        onClicked: boardSize.OnBoardScaleButton()

        RoundBoardScale {
            id: boardSize
            boardContainer: field.boardContainer
            boardLayout: field.boardLayout
            settingLabel: sizeButton.label
        }
    }

    Card {
        id: pause
        objectName: "PauseView"
        x: field.boardLayout.x
        y: field.boardLayout.y
        width: field.boardLayout.width
        height: width
        visible: false

        Column {
            anchors.centerIn: parent
            width: parent.width - 6 * Theme.margin
            spacing: 2 * Theme.margin

            RoundIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: "pause"; size: 140 }
            Label { width: parent.width; text: "Game paused"; font: Theme.heading; centered: true }
            Button { width: parent.width; text: "Resume"; kind: Button.Primary; onClicked: game.ResumeGameClicked() }
        }
    }
}
