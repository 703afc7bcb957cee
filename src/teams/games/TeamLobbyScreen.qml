import QtQuick
import Vorlex.Ui
import Vorlex.Home
import Vorlex.Teams

// Before a team game: three opponents on offer, a bet of chips, and what a win against the top one pays.
AppScreen {
    objectName: "ChooseOpponentView"
    title: "TEAMPLAY_CHOOSE_OPPONENT_TITLE"
    keepInHistory: false

    ChooseOpponentController {
        id: lobby
        youWinAmountText: prompt
        playButton: play
        opponentCards: [bottom.controller, middle.controller, top.controller]
        bettingGroup: bets
        spinner: busy
    }

    DashboardEventHandler { mode: DashboardController.TeamPlay }

    Item {
        id: cards
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Theme.dashboardHeight + 24 }
        height: 560

        OpponentCard { id: bottom; objectName: "OpponentCard0"; anchors.horizontalCenter: parent.horizontalCenter; transformOrigin: Item.Bottom }
        OpponentCard { id: middle; objectName: "OpponentCard1"; anchors.horizontalCenter: parent.horizontalCenter; transformOrigin: Item.Bottom }
        OpponentCard { id: top; objectName: "OpponentCard2"; anchors.horizontalCenter: parent.horizontalCenter; transformOrigin: Item.Bottom }
        Spinner { id: busy; objectName: "LobbySpinner"; anchors.centerIn: parent; visible: false }
    }

    Column {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        spacing: Theme.gap + 4

        Label { id: prompt; objectName: "WinPrompt"; width: parent.width; font: Theme.title; color: Theme.highlight; centered: true }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            BettingGroup {
                id: bets
                buttons: [ten.controller, twenty.controller, fifty.controller, hundred.controller]
                bettingValues: [10, 20, 50, 100]
            }
            BetButton { id: ten; amount: 10 }
            BetButton { id: twenty; amount: 20 }
            BetButton { id: fifty; amount: 50 }
            BetButton { id: hundred; amount: 100 }
        }
        Button { id: play; objectName: "AcceptTeamGame"; width: parent.width; kind: Button.Primary; text: "Play"; onClicked: lobby.OnPlayButtonClicked() }
    }
}
