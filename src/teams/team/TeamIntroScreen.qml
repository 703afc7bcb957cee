import QtQuick
import Vorlex.Ui
import Vorlex.Teams

// What team play is, for a player who is in no team yet, and the way into one.
AppScreen {
    objectName: "TeamTutorialView"
    title: "TEAM_INTRO_TITLE"

    TeamTutorialController { id: intro }

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: 56 }
        spacing: Theme.margin

        RoundIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: "groups"; size: 220; iconColor: Theme.highlight }
        Label { width: parent.width; text: "TEAM_INTRO_HEADING"; font: Theme.heading; centered: true; wraps: true }
        Label { width: parent.width; text: "TEAM_INTRO_TEXT"; font: Theme.body; color: Theme.quiet; centered: true; wraps: true }
        Card {
            width: parent.width
            height: points.implicitHeight + 2 * Theme.margin
            color: Theme.card

            Column {
                id: points
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
                spacing: Theme.gap

                Repeater {
                    model: [["toll", "TEAM_INTRO_POINT_1"], ["leaderboard", "TEAM_INTRO_POINT_2"], ["emoji_events", "TEAM_INTRO_POINT_3"]]

                    Row {
                        id: point

                        required property var modelData

                        spacing: Theme.gap

                        Icon { name: point.modelData[0]; color: Theme.highlight; anchors.verticalCenter: parent.verticalCenter }
                        Label { width: 480; text: point.modelData[1]; font: Theme.detail; wraps: true; anchors.verticalCenter: parent.verticalCenter }
                    }
                }
            }
        }
    }
    Button { objectName: "JoinTeamIntro"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 40 } kind: Button.Primary; text: "TEAM_INTRO_JOIN_BUTTON"; onClicked: intro.JoinTeamClicked() }
}
