import QtQuick
import Vorlex.Ui
import Vorlex.Home
import Vorlex.Shop

AppScreen {
    objectName: "GameSummaryView"
    headerButtons: [HeaderButton.Back, HeaderButton.Chat]

    ClassicGameSummaryController {
        id: summary
        roundController1: first.controller
        roundController2: second.controller
        roundController3: third.controller
        mySide: me.controller
        opponentSide: opponent.controller
        gameSummaryBottomController: bottomBar
    }
    AdsBannerController { id: banner; bannerPlacement: "gamesummary" }
    AdsInterstitialController { showAdOnBack: true }
    GameSummaryBottomController { id: bottomBar; playButton: play; resignButton: resign; rematchButton: rematch; totalText: caption }

    Column {
        // Closer together over a banner, so that the last button stays above it on a phone.
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: banner.bannerCreated ? Theme.gap : 40 }
        spacing: banner.bannerCreated ? Theme.edge : Theme.gap + 2

        Item {
            width: parent.width
            height: 232

            SummaryPlayer { id: me; anchors { right: versus.left; rightMargin: Theme.margin } width: (parent.width - versus.width) / 2 - Theme.margin; total: myTotal }
            Label { id: versus; anchors.horizontalCenter: parent.horizontalCenter; y: 56; text: "VS"; font: Theme.strong; color: Theme.quiet }
            SummaryPlayer { id: opponent; objectName: "OpponentPlayer"; anchors { left: versus.right; leftMargin: Theme.margin } width: me.width; total: theirTotal }
        }
        RoundRow { id: first; objectName: "RoundRow1"; width: parent.width; onClicked: summary.GotoStatsView(0) }
        RoundRow { id: second; objectName: "RoundRow2"; width: parent.width; onClicked: summary.GotoStatsView(1) }
        RoundRow { id: third; objectName: "RoundRow3"; width: parent.width; onClicked: summary.GotoStatsView(2) }
        Item {
            width: parent.width
            height: 96

            Label { id: myTotal; objectName: "MyTotal"; x: 28; height: parent.height; font: Theme.figure; color: Theme.highlight }
            SectionTitle { id: caption; anchors.fill: parent; centered: true }
            Label { id: theirTotal; objectName: "OpponentTotal"; anchors { right: parent.right; rightMargin: 28 } height: parent.height; font: Theme.figure }
        }
        Button { id: play; objectName: "PlayRound"; width: parent.width; kind: Button.Primary; onClicked: summary.OnPlayClicked() }
        Button { id: rematch; objectName: "RematchButton"; width: parent.width; kind: Button.Primary; text: "Rematch"; onClicked: summary.OnRematchClicked() }
        Button { id: resign; objectName: "ResignButton"; width: parent.width; kind: Button.Quiet; text: "Resign"; onClicked: summary.OnResignClicked() }
    }
}
