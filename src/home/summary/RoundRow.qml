import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Home

Tappable {
    id: root

    readonly property RoundController controller: row

    implicitHeight: 132

    RoundController {
        id: row
        roundText: heading
        scoreBar: share
        notYetPlayed: turns
        myTurnText: mine
        opponentTurnText: theirs
        hideForResignGame: numbers
        leftScore: myScore
        leftNumberOfWords: myWords
        rightScore: theirScore
        rightNumberOfWords: theirWords
        waitingText: waiting
    }

    Card { anchors.fill: parent; color: mine.visible && mine.text === "-" ? Theme.cardMuted : root.pressed ? Theme.cardPressed : Theme.card }
    SectionTitle { id: heading; anchors.horizontalCenter: parent.horizontalCenter; y: 16 }
    ProgressBar {
        id: share
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 28; bottomMargin: 20 }
        height: 16
        color: Theme.highlight
        trackColor: Theme.second
    }
    Item {
        id: numbers
        anchors { fill: parent; leftMargin: 28; rightMargin: 28 }

        Label { id: myScore; y: 36; font: Theme.heading; color: Theme.highlight }
        Label { id: myWords; anchors { left: myScore.right; leftMargin: Theme.gap; baseline: myScore.baseline } font: Theme.detail; color: Theme.quiet }
        Label { id: theirScore; anchors.right: parent.right; y: 36; font: Theme.heading }
        Label { id: theirWords; anchors { right: theirScore.left; rightMargin: Theme.gap; baseline: myScore.baseline } font: Theme.detail; color: Theme.quiet }
        Label { id: waiting; anchors { right: parent.right; baseline: myScore.baseline } font: Theme.detailStrong; color: Theme.quiet }
    }
    Item {
        id: turns
        anchors { fill: parent; leftMargin: 28; rightMargin: 28 }

        Label { id: mine; y: 64; font: Theme.strong; color: text === "-" ? Theme.faint : Theme.highlight }
        Label { id: theirs; anchors.right: parent.right; y: 64; font: Theme.strong; color: text === "-" ? Theme.faint : Theme.quiet }
    }
}
