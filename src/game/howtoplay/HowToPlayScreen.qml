import QtQuick
import Vorlex.Ui
import Vorlex.Game

AppScreen {
    objectName: "TutorialView"
    framerate: ViewController.High

    TutorialController {
        id: controller
        indicatorController: dots.controller
        nextButtonController: next.controller
        pageArea: pages
        tutorialContainer: Component { HowToPlayPages {} }
        tutorialCoinsInkContainer: Component { CoinsAndInkPages {} }
        guidedRoundButton: guided
    }

    Item { id: pages; anchors { left: parent.left; right: parent.right; top: parent.top; bottom: guided.top } }
    Button {
        id: guided
        objectName: "TutorialPlayRound"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: dots.top; bottomMargin: Theme.gap }
        kind: Button.Quiet
        icon: "touch_app"
        text: "TUTORIAL_PLAY_ROUND"
        onClicked: controller.OpenGuidedRound()
    }
    PageDots { id: dots; anchors { left: parent.left; right: parent.right; bottom: next.top; bottomMargin: Theme.margin } }
    NextButton {
        id: next
        objectName: "TutorialNext"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 40 }
    }
}
