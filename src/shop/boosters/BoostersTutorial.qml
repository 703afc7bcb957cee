import QtQuick
import Vorlex.Ui
import Vorlex.Shop

// The tutorial of a booster screen: its pages, one at a time, on a card with the button that turns them. A screen
// template of it holds the pages: `BoostersTutorial { objectName: "TournamentBoostersTutorialPopup"; Item {...} Item {...} }`.
ModalScreen {
    id: root

    default property alias pages: pageRoom.data

    seeThrough: true
    headerButtons: []

    BoostersTutorialPopup { id: tutorial; pageRoot: pageRoom; buttonLabel: next.label }

    Card {
        id: card
        anchors.centerIn: parent
        width: 560
        height: 720
        color: Theme.ground
        borderWidth: 3
        borderColor: Theme.card

        Item {
            id: pageRoom
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: next.top; margins: Theme.margin }
        }
        Button {
            id: next
            objectName: "BoostersTutorialNext"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            kind: Button.Primary
            onClicked: tutorial.Next()
        }
    }
}
