import QtQuick
import Vorlex.Ui
import Vorlex.Game

AppScreen {
    objectName: "TutorialView"
    framerate: ViewController.High

    TutorialController {
        indicatorController: dots.controller
        nextButtonController: next.controller
        pageArea: pages
        tutorialContainer: Component { HowToPlayPages {} }
        tutorialCoinsInkContainer: Component { CoinsAndInkPages {} }
    }

    Item { id: pages; anchors { left: parent.left; right: parent.right; top: parent.top; bottom: dots.top } }
    PageDots { id: dots; anchors { left: parent.left; right: parent.right; bottom: next.top; bottomMargin: Theme.margin } }
    NextButton {
        id: next
        objectName: "TutorialNext"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 40 }
    }
}
