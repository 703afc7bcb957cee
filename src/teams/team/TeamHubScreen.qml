import QtQuick
import Vorlex.Ui
import Vorlex.Home
import Vorlex.Teams

// The hub of the player's team: the team and its members on one tab, its league on the other.
AppScreen {
    id: root

    objectName: "TeamView"
    title: "TEAM_MAIN_CELL_TITLE"

    TeamViewController {
        id: hub
        myTeamContent: myTeam
        leaugeContent: league
        teamInfo: panel.controller
        leagueView: leagueTab.controller
        playerMatches: matches
        playerWins: wins
        playerLosses: losses
        topButtonsController: tabs.controller
        playButtonText: play.label
        chatButtonController: chat.controller
        timeUntilRefillText: refill
        spinningLoaderBackground: cover
        playButton: playRule
    }

    DashboardEventHandler { mode: DashboardController.TeamPlay }

    TiledPicture {
        anchors.fill: parent
        source: "Art/Divisions/backdrop"
        opacity: 0.04

        TeamplayTiledBackground { textureScale: 200 }
    }

    TopBarButtons { id: tabs; anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: Theme.dashboardHeight } }

    Item {
        id: myTeam
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; margins: Theme.margin; topMargin: Theme.gap }

        TeamPanel { id: panel; width: parent.width }
        Card {
            id: record
            anchors { top: panel.bottom; topMargin: Theme.gap }
            width: parent.width
            height: 76

            // The three figures go on to a second line where they do not fit beside the buttons; the card has room
            // for two.
            Flow {
                anchors { left: parent.left; leftMargin: Theme.margin; right: buttons.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }

                // Each takes the gap after it, as a flow's spacing would part its lines too.
                Label { id: matches; objectName: "PlayerMatches"; width: implicitWidth + Theme.margin; font: Theme.detailStrong }
                Label { id: wins; objectName: "PlayerWins"; width: implicitWidth + Theme.margin; font: Theme.detailStrong; color: Theme.highlight }
                Label { id: losses; objectName: "PlayerLosses"; font: Theme.detailStrong; color: Theme.quiet }
            }
            Row {
                id: buttons
                anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }

                ChatButton { id: chat; objectName: "TeamChatButton"; badgeName: "TeamUnreadMessages" }
                IconButton { objectName: "TeamSettingsButton"; icon: "settings"; onClicked: hub.ShowTeamInfo() }
            }
        }
        Column {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            spacing: Theme.gap

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.edge

                Icon { id: tag; name: "schedule"; size: Theme.smallIcon; color: Theme.quiet }
                Label {
                    id: refillLine
                    objectName: "ChipRefill"
                    font: Theme.caption
                    color: Theme.quiet
                    TimeUntilChipsRefill { id: refill; chipText: refillLine; tagLine: tag }
                }
            }
            Button {
                id: play
                objectName: "TeamPlay"
                width: parent.width
                kind: Button.Primary
                onClicked: hub.ShowChooseOpponentView()
                TeamPlayButton { id: playRule; text: play.label; button: play }
            }
        }
    }

    Item {
        id: league
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; margins: Theme.margin; topMargin: Theme.gap }
        visible: false

        LeagueTab { id: leagueTab; anchors.fill: parent }
    }

    Rectangle {
        id: cover
        anchors.fill: parent
        color: Theme.ground
        visible: false

        Spinner { anchors.centerIn: parent }
    }
}
