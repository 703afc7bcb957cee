import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Teams

AppScreen {
    objectName: "TournamentRewardView"
    title: "TOURNAMENT_REWARD_TITLE"

    TournamentRewardController {
        id: reward
        avatar: face.userImage
        username: playerName
        levelIndicator: face.levelLabel
        placeDaily: place
        totalPlayers: players
        claimButton: claim
        claimAmount: amount
        coinPack: pile
        throphy: cup
        tableViewController: strip.controller
        coin_pack_1: "Art/Features/coins_1"
        coin_pack_2: "Art/Features/coins_2"
        coin_pack_3: "Art/Features/coins_3"
        coin_pack_4: "Art/Features/coins_4"
        trophy_gold: "Art/Divisions/trophy_4"
        trophy_silver: "Art/Divisions/trophy_3"
        trophy_bronze: "Art/Divisions/trophy_2"
    }

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        spacing: 20

        Card {
            width: parent.width
            height: Math.max(500, standing.y + standing.height + Theme.margin)

            Row {
                x: Theme.margin
                y: Theme.margin
                spacing: 20

                UserPicture { id: face; size: 88 }
                Label { id: playerName; anchors.verticalCenter: face.verticalCenter; font: Theme.title }
            }
            Item {
                id: prize
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 130 }
                width: 220
                height: 220

                Picture { id: pile; objectName: "PrizeCoins"; anchors.fill: parent }
                Picture { id: cup; objectName: "PrizeTrophy"; anchors { right: parent.right; bottom: parent.bottom; margins: -40 } width: 150; height: 150 }
            }
            // Below the trophy, which hangs out of the prize's corner.
            Column {
                id: standing
                anchors { horizontalCenter: parent.horizontalCenter; top: prize.bottom; topMargin: cup.visible ? 40 + Theme.gap : 20 }
                spacing: 4

                Label { id: place; objectName: "FinalPlace"; anchors.horizontalCenter: parent.horizontalCenter; font: Theme.heading; color: Theme.highlight }
                Label { id: players; anchors.horizontalCenter: parent.horizontalCenter; font: Theme.detail; color: Theme.quiet }
            }
        }

        Column {
            width: parent.width
            spacing: Theme.edge

            SectionTitle { x: 8; text: "TOURNAMENT_FINAL_STANDINGS" }
            TournamentStrip { id: strip; width: parent.width }
        }
    }

    Button {
        id: claim
        objectName: "ClaimPrize"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        kind: Button.Primary
        text: "TOURNAMENT_CLAIM"
        onClicked: reward.ClaimTournamentPrice()

        Row {
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            spacing: 8

            Label { id: amount; objectName: "PrizeAmount"; anchors.verticalCenter: parent.verticalCenter; font: Theme.button; color: Theme.textOnLight }
            Picture { anchors.verticalCenter: parent.verticalCenter; width: 40; height: 40; source: "Art/Icons/coin"; visible: amount.text !== "" }
        }
    }
}
