import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Home
import Vorlex.Teams
import Vorlex.Shop

// The current team game: both teams, the three rounds, the boosters of the next round, and Play.
AppScreen {
    objectName: "TeamGameSummaryView"

    TeamGameSummaryController {
        id: summary
        roundController1: first.controller
        roundController2: second.controller
        roundController3: third.controller
        mySide: me.controller
        opponentSide: opponent.controller
        teamDataController: teams
        buttonContainer: playButtons
        continueContainer: continueButton
        boostersABContainer: boosters
        teamBoosterButton: teamHelpButton
        timeBoosterABButton: timeButton.controller
        teamBoosterABButton: teamHelpButton.controller
        boosterPopup: boosterPopup.controller
    }

    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        spacing: Theme.gap

        Card {
            width: parent.width
            height: 96
            color: Theme.groundDeep

            TeamDataController { id: teams; teamName1: myTeam; teamName2: theirTeam; teamShirt1: myShirt; teamShirt2: theirShirt }
            Row {
                anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                spacing: Theme.gap

                Picture { id: myShirt; width: 64; height: 64 }
                Label { id: myTeam; objectName: "Team1Name"; anchors.verticalCenter: parent.verticalCenter; width: content.width / 2 - myShirt.width - 3 * Theme.gap; font: Theme.strong; shrinks: true }
            }
            Row {
                anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                spacing: Theme.gap
                layoutDirection: Qt.RightToLeft

                Picture { id: theirShirt; width: 64; height: 64 }
                Label { id: theirTeam; objectName: "Team2Name"; anchors.verticalCenter: parent.verticalCenter; width: myTeam.width; font: Theme.strong; horizontalAlignment: Text.AlignRight; shrinks: true }
            }
        }
        Item {
            width: parent.width
            height: 210

            SummaryPlayer { id: me; anchors { right: versus.left; rightMargin: Theme.margin } width: (parent.width - versus.width) / 2 - Theme.margin; total: myTotal }
            Label { id: versus; anchors.horizontalCenter: parent.horizontalCenter; y: 56; text: "VS"; font: Theme.strong; color: Theme.quiet }
            SummaryPlayer { id: opponent; anchors { left: versus.right; leftMargin: Theme.margin } width: me.width; total: theirTotal }
        }
        RoundRow { id: first; objectName: "RoundRow1"; width: parent.width; onClicked: summary.GotoStatsView(0) }
        RoundRow { id: second; objectName: "RoundRow2"; width: parent.width; onClicked: summary.GotoStatsView(1) }
        RoundRow { id: third; objectName: "RoundRow3"; width: parent.width; onClicked: summary.GotoStatsView(2) }
        Item {
            width: parent.width
            height: 56

            Label { id: myTotal; objectName: "MyTotal"; x: 28; height: parent.height; font: Theme.figure; color: Theme.highlight }
            SectionTitle { anchors.fill: parent; centered: true; text: "TOTAL" }
            Label { id: theirTotal; objectName: "OpponentTotal"; anchors { right: parent.right; rightMargin: 28 } height: parent.height; font: Theme.figure }
        }
        // The boosters of the next round on either side of Play. Before the last round only the time booster is on
        // offer: it and Play then sit together in the middle.
        Item {
            id: boosterRow

            readonly property int slot: 150
            readonly property real shift: teamHelpButton.visible ? 0 : (slot + Theme.gap) / 2

            width: parent.width
            height: 188

            Item {
                id: boosters
                objectName: "TeamBoosters"
                anchors.fill: parent

                BoosterButton {
                    id: timeButton
                    objectName: "TimeBoosterButton"
                    x: boosterRow.shift
                    width: boosterRow.slot
                    height: parent.height
                    compact: true
                    boosterName: "TeamPlayBoostExtraTime"
                    popup: boosterPopup.controller
                    title: "FEATURE_TEAM_PLAY_BOOST_EXTRA_TIME"
                    icon: "Art/Features/extra_time"
                }
                BoosterButton {
                    id: teamHelpButton
                    objectName: "TeamHelpBoosterButton"
                    anchors.right: parent.right
                    width: boosterRow.slot
                    height: parent.height
                    compact: true
                    boosterName: "TeamPlayBoostTeamHelp"
                    popup: boosterPopup.controller
                    title: "FEATURE_TEAM_PLAY_BOOST_TEAM_HELP"
                    icon: "Art/Features/team"
                    rotate: true
                }
                // A team without other members has nobody to help: the button says so.
                BoosterNoTeamPopup { teamGameSummaryController: summary; _teamHelpButton: teamHelpButton }
            }
            Column {
                id: playButtons
                x: boosterRow.slot + Theme.gap + boosterRow.shift
                width: parent.width - 2 * (boosterRow.slot + Theme.gap)
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.gap

                Button { objectName: "PlayTeamRound"; width: parent.width; kind: Button.Primary; text: "Play"; onClicked: summary.Play() }
                Button { objectName: "ResignTeamGame"; width: parent.width; kind: Button.Quiet; text: "Resign"; onClicked: summary.OnResignClicked() }
            }
            Button { id: continueButton; objectName: "ContinueTeamGame"; anchors.centerIn: parent; width: parent.width; kind: Button.Primary; text: "TUTORIAL_BUTTON_CONTINUE"; visible: false; onClicked: summary.OnContinueClicked() }
        }
    }
    // Just above the booster buttons, pointing down at the one it is open for; Play stays in view.
    BoosterPopup {
        id: boosterPopup
        compact: true
        pointsDown: true
        panelWidth: 480
        panelY: content.y + boosterRow.y - panelHeight - Theme.margin - Theme.gap
    }
}
