import QtQuick
import QtQuick.Layouts
import Vorlex.Ui
import Vorlex.Game
import Vorlex.Home
import Vorlex.Shop
import Vorlex.Teams

AppScreen {
    objectName: "StatsView"
    framerate: ViewController.High

    StatsController {
        id: stats
        allWordsBookIcon: book
        mySide: me.controller
        opponentSide: opponent.controller
        tableViewController: words
        foundWordsToggle: foundTab
        allWordsText: allTab.label
        boardMiniController: board.controller
        playerData: players
        tournamentData: climb.controller
        replayButton: replay
    }
    StatsTableViewController {
        id: words
        tableView: table
        cellTemplate: Component { WordRow {} }
        emptyCellTemplate: Component { EmptyCell {} }
        boardMiniController: board.controller
        summaryController: summary
        shopCellController: offer.controller
    }
    AdsBannerController { id: banner; bannerPlacement: "statistics" }
    AdsInterstitialController { showAdOnBack: true }
    SummaryController { id: summary; wordFound: word; wordPoints: letterPoints; longPoints: lengthPoints; totalPoints: total }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin; bottomMargin: Theme.margin + (banner.bannerCreated ? Theme.bannerHeight : 0) }
        spacing: 18

        Item {
            Layout.fillWidth: true
            implicitHeight: board.height

            MiniBoard { id: board }
            Column {
                anchors { left: board.right; leftMargin: 32; right: sizeButton.visible ? sizeButton.left : parent.right }
                y: replay.visible ? 0 : (board.height - height) / 2
                spacing: 6

                Label { id: word; objectName: "WordInFocus"; width: parent.width; font: Theme.heading; color: Theme.highlight; shrinks: true }
                Label { id: letterPoints; font: Theme.detail; color: Theme.quiet }
                Label { id: lengthPoints; font: Theme.detail; color: Theme.quiet }
                Label { id: total; font: Theme.strong }
            }
            Button {
                id: replay
                objectName: "ReplayButton"
                anchors { left: board.right; leftMargin: 32; right: parent.right; bottom: parent.bottom }
                kind: Button.Primary
                icon: "play_arrow"
                text: "Replay"
                onClicked: stats.OnReplayPressed()
            }
            IconButton {
                id: sizeButton
                anchors.right: parent.right
                icon: boardSize.isFullSize ? "zoom_out" : "zoom_in"
                visible: false
                onClicked: boardSize.OnBoardScaleButton()

                BoardScaleController { id: boardSize; boardContainer: board }
            }
        }

        TabBar {
            Layout.fillWidth: true

            Tab { id: foundTab; text: "Found words"; onClicked: stats.SelectFoundWords() }
            Tab { id: allTab; objectName: "AllWordsTab"; onClicked: stats.SelectAllWords() }
        }

        Item {
            id: players
            Layout.fillWidth: true
            implicitHeight: Theme.touchTarget

            PlayerSide { id: me; objectName: "MySide"; width: opponent.visible ? opponent.width : book.x }
            PlayerSide { id: opponent; objectName: "OpponentSide"; anchors.right: parent.right; width: parent.width / 2 - 6; mirrored: true }
            RoundIcon { id: book; anchors.right: parent.right; icon: "import_contacts"; visible: false }
        }
        // Its markers are placed while it is hidden, when the layout gives it no width.
        TournamentClimbingPanel { id: climb; Layout.fillWidth: true; implicitWidth: parent.width; visible: false }

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: table.implicitHeight
            color: Theme.cardMuted

            Rectangle { anchors.centerIn: parent; width: parent.width; height: 50; color: Theme.cardPressed }
            Table { id: table; objectName: "WordTable"; anchors.fill: parent; implicitHeight: 200; sideMargin: 0; verticalMargin: 0; spacing: 0 }

            // Covers the words while the feature is offered.
            Card { anchors.fill: parent; color: Theme.cardMuted; visible: offer.visible }
            ShopCell {
                id: offer
                objectName: "AllWordsOffer"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.gap
                visible: false
            }
        }
    }
}
