pragma ComponentBehavior: Bound
import QtQuick
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Game
import Vorlex.Home
import Vorlex.Shop

// A played round again, the player on the left and the opponent on the right. The header shows the clock.
AppScreen {
    id: root

    property alias timerText: clock.timerText

    objectName: "ReplayView"
    title: "Replay"
    headerButtons: [HeaderButton.Back, HeaderButton.Time]
    framerate: ViewController.High

    ReplayController {
        id: replay
        playerBoardController: myBoard.controller
        opponentBoardController: theirBoard.controller
        playerPortrait: me
        opponentPortrait: them
        shopCellController: offer.controller
        scoreSlider: bar
        playerScoreText: me.score
        opponentScoreText: them.score
        playerWordCountText: me.words
        opponentWordCountText: them.words
        timeController: clock
    }
    TimeController { id: clock }

    component Side: Column {
        id: side

        required property bool mirrored
        property alias score: tally
        property alias words: count

        width: (root.width - 3 * Theme.margin) / 2
        spacing: 4

        PlayerDataController { id: data; image: face.userImage; username: name; score: count; levelText: face.levelLabel }

        UserPicture { id: face; anchors.horizontalCenter: parent.horizontalCenter; size: 120 }
        Label { id: name; width: side.width; font: Theme.strong; centered: true; shrinks: true }
        Label {
            id: tally
            width: side.width
            font: Theme.figure
            color: side.mirrored ? Theme.text : Theme.highlight
            centered: true
            ReplayScoreBar {}
        }
        Label { id: count; width: side.width; font: Theme.caption; color: Theme.quiet; centered: true }
    }

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        spacing: 2 * Theme.margin

        Item {
            width: parent.width
            height: me.height

            Side { id: me; objectName: "ReplayPlayer"; mirrored: false }
            Label { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 } text: "VS"; font: Theme.title; color: Theme.quiet }
            Side { id: them; objectName: "ReplayOpponent"; anchors.right: parent.right; mirrored: true }
        }

        ProgressBar { id: bar; objectName: "ReplayScoreBar"; width: parent.width; height: 22; color: Theme.highlight; trackColor: Theme.second }

        Row {
            spacing: Theme.margin

            BoardView { id: myBoard; objectName: "ReplayPlayerBoard"; width: me.width }
            BoardView { id: theirBoard; objectName: "ReplayOpponentBoard"; width: me.width }
        }
    }

    ShopCell {
        id: offer
        objectName: "ReplayOffer"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        visible: false
    }
}
