import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Teams

// A player's card: picture, name and team, and how fast, accurately and inventively they play.
SwipeCard {
    id: root

    readonly property TeamMemberCardController controller: card

    width: 460
    height: 520
    color: Theme.card

    TeamMemberCardController {
        id: card
        icon: face.userImage
        teamIcons: [shirt]
        username: name
        teamName: team
        statSliders: [speed, accuracy, creativity]
    }

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        spacing: Theme.edge

        UserPicture { id: face; anchors.horizontalCenter: parent.horizontalCenter; size: 150 }
        Label { id: name; objectName: "OpponentName"; width: parent.width; font: Theme.heading; centered: true; shrinks: true }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.edge

            Picture { id: shirt; width: 40; height: 40 }
            Label { id: team; anchors.verticalCenter: parent.verticalCenter; font: Theme.detailStrong; color: Theme.quiet }
        }
        Item { width: 1; height: Theme.gap }
        Label { text: "TEAM_STAT_SPEED"; font: Theme.caption; color: Theme.quiet }
        ProgressBar { id: speed; width: parent.width; color: Theme.highlight }
        Label { text: "TEAM_STAT_ACCURACY"; font: Theme.caption; color: Theme.quiet }
        ProgressBar { id: accuracy; width: parent.width }
        Label { text: "TEAM_STAT_CREATIVITY"; font: Theme.caption; color: Theme.quiet }
        ProgressBar { id: creativity; width: parent.width; color: Theme.violet }
    }
}
