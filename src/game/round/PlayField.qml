import QtQuick
import Vorlex.Ui
import Vorlex.Game

// What every screen on which words are traced has: the board, the word above it, the sparks and the flying scores.
// It fills its screen and leaves the top to the dashboard.
Item {
    id: root

    property alias gameController: board.gameController
    readonly property BoardController boardController: board.controller
    readonly property WordController wordController: word
    readonly property Item wordItem: wordRow
    readonly property Item boardLayout: boardRoom
    readonly property Item boardContainer: board
    // Where something stands above the word, the word's comment goes above that instead.
    property real commentCeiling: height
    // The room below the board, which a screen with buttons under the board makes taller.
    property real footHeight: 60

    anchors.fill: parent

    WordController { id: word; wordText: letters; wordBackground: pill; commentController: comments }
    CommentController {
        id: comments
        commentText: comment
        staticScoreText: staticScore
        dynamicScoreText: flyingScore
        wordController: word
    }

    Item {
        id: boardRoom
        anchors { bottom: parent.bottom; bottomMargin: root.footHeight; horizontalCenter: parent.horizontalCenter }
        // A board in a smaller room is scaled down to it by the screen.
        width: Math.max(0, Math.min(root.width - 2 * Theme.margin, root.height - 408 - root.footHeight))
        height: width

        BoardView { id: board; objectName: "Board"; anchors.centerIn: parent; traceable: true; wordController: word; trail: sparks }
    }

    Item {
        anchors.fill: parent

        ParticleEffect {
            id: sparks
            particleTemplate: Component { Rectangle { width: 16; height: 16; radius: 8; color: Theme.spark } }
        }
        PathParticleSystem { target1: wordRow }
    }

    Item {
        id: wordRow
        anchors { bottom: boardRoom.top; bottomMargin: 52 }
        width: root.width
        height: 76

        Card { id: pill; anchors.centerIn: parent; width: letters.width + 112; height: parent.height; radius: height / 2; color: Theme.bar }
        Label {
            id: letters
            objectName: "TracedWord"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, root.width - 210)
            font: Theme.wordmark
            shrinks: true
        }
        ScoreTag { id: staticScore; objectName: "WordScore"; y: -Theme.gap }
    }

    Label {
        id: comment
        objectName: "WordComment"
        y: Math.min(wordRow.y, root.commentCeiling) - height - 4
        width: root.width
        font: Theme.display
        color: Theme.highlight
        centered: true
    }
    ScoreTag { id: flyingScore; objectName: "FlyingScore" }
}
