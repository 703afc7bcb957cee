import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Game
import Vorlex.Home
import Vorlex.Teams

// Modal, so that the round's screen stores the personal records only after the bars have been measured against them.
ModalScreen {
    id: root

    objectName: "GameOverView"
    framerate: ViewController.High

    // Coming back would send the result twice.
    keepInHistory: false
    closesWithBackKey: false

    GameOverController {
        id: results
        titleText: heading
        wordsFound: found
        allWords: possible
        bestWordText: bestWord
        boardController: board.controller
        gameOverStats: stats
        twitterButton: twitter
        submittingText: submitting
        clickToContinueText: proceed
    }
    GameOverStats {
        id: stats
        experienceMeter: experience.controller
        accuracyMeter: accuracy.controller
        longestWordMeter: longestWord.controller
        inkGanedMeter: ink.controller
        swipeDistanceMeter: distance.controller
        bestWordMeter: wordScore.controller
    }

    Tappable { anchors.fill: parent; onClicked: results.Close() }

    // Across the whole canvas, as the header that it covers.
    Rectangle {
        x: -root.x
        width: root.parent?.width ?? root.width
        height: Theme.headerHeight
        color: Theme.bar

        Label { id: heading; anchors.centerIn: parent; font: Theme.title }
        Item {
            anchors { right: heading.left; rightMargin: Theme.gap; verticalCenter: heading.verticalCenter }
            width: Theme.icon
            height: Theme.icon

            TournamentIconController {}
            Icon { objectName: "TournamentBadge"; name: "emoji_events"; color: Theme.highlight }
        }
    }

    Item {
        anchors { centerIn: parent; verticalCenterOffset: Theme.headerHeight / 2 }
        width: Math.min(root.width, Theme.maxScreenWidth) - 64
        height: 1000

        BoardView { id: board; width: 280 }
        Column {
            anchors { left: board.right; leftMargin: 36; right: parent.right; top: parent.top; topMargin: Theme.gap }

            SectionTitle { text: "Words found" }
            Row {
                spacing: 8
                bottomPadding: Theme.gap

                Label { id: found; objectName: "WordsFound"; font: Theme.display }
                Label { id: possible; anchors.baseline: found.baseline; font: Theme.title; color: Theme.quiet }
            }
            SectionTitle { text: "Best word" }
            Label { id: bestWord; objectName: "BestWord"; width: parent.width; font: Theme.button; color: Theme.highlight; wraps: true }
        }

        Column {
            y: 312
            width: parent.width
            spacing: Theme.margin

            StatBar { id: experience; objectName: "ExperienceBar"; title: "Experience"; badgeText: "LEVEL UP" }
            StatBar { id: accuracy; objectName: "AccuracyBar"; title: "Accuracy" }
            StatBar { id: longestWord; objectName: "LongestWordBar"; title: "Longest word" }
            StatBar { id: ink; objectName: "InkBar"; title: "Ink gained" }
            StatBar { id: distance; objectName: "DistanceBar"; title: "Swipe distance" }
            StatBar { id: wordScore; objectName: "WordScoreBar"; title: "Best word" }
        }

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: proceed.top }

            Button { kind: Button.Quiet; icon: "share"; text: "Facebook"; onClicked: results.PostOnFacebookWall() }
            Button {
                id: twitter
                kind: Button.Quiet
                icon: "share"
                text: "Twitter"
                onClicked: results.ShareOnTwitter()

                TwitterActivator {}
            }
        }
        Label { id: submitting; anchors.fill: proceed; text: "Submitting your result..."; color: Theme.quiet; centered: true }
        Label {
            id: proceed
            anchors.bottom: parent.bottom
            width: parent.width
            height: 72
            text: "Tap to continue"
            font: Theme.strong
            centered: true
        }
    }
}
