import QtQuick
import QtQuick.Layouts
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Social

// Another player: who they are, what can be done with them, and their statistics.
AppScreen {
    objectName: "PlayerDetailView"
    title: "OPPONENT_STATS_TITLE"

    PlayerDetailController {
        id: detail
        userImage: picture.userImage
        username: name
        rank: ranking
        level: picture.levelLabel
        statsContent: stats.controller
        playHolder: play
        addHolder: friend
        blockHolder: block
        addFriendSprite: "person_add"
        removeFriendSprite: "person_remove"
        activeTextColor: Theme.text
        disabledTextColor: Theme.faint
        spinner: busy
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Card {
            Layout.fillWidth: true
            Layout.margins: Theme.margin
            Layout.bottomMargin: 0
            implicitHeight: actions.y + actions.height + Theme.margin

            UserPicture { id: picture; x: Theme.margin; y: Theme.margin; size: 132 }
            Column {
                anchors { left: picture.right; leftMargin: Theme.margin; right: parent.right; rightMargin: Theme.margin; verticalCenter: picture.verticalCenter }
                spacing: 4

                Label { id: name; objectName: "PlayerName"; width: parent.width; font: Theme.heading; shrinks: true }
                Row {
                    spacing: Theme.gap
                    Icon { name: "military_tech"; size: Theme.icon; color: Theme.highlight }
                    Label { id: ranking; objectName: "PlayerRank"; anchors.verticalCenter: parent.verticalCenter; font: Theme.title; color: Theme.highlight }
                }
            }
            // Play on a row of its own, and the other two below it: three buttons side by side left their words too
            // little room in most languages.
            GridLayout {
                id: actions
                anchors { left: parent.left; right: parent.right; top: picture.bottom; margins: Theme.margin }
                columns: 2
                rowSpacing: Theme.gap
                columnSpacing: Theme.gap

                Button { id: play; objectName: "PlayerPlay"; Layout.fillWidth: true; Layout.columnSpan: 2; kind: Button.Primary; icon: "sports_esports"; text: "Play"; onClicked: detail.PlayClicked() }
                Button { id: friend; objectName: "PlayerFriend"; Layout.fillWidth: true; Layout.preferredWidth: 1; onClicked: detail.AddClicked() }
                Button { id: block; objectName: "PlayerBlock"; Layout.fillWidth: true; Layout.preferredWidth: 1; kind: Button.Danger; icon: "block"; onClicked: detail.BlockClicked() }
            }
        }
        StatsContent { id: stats; Layout.fillWidth: true; Layout.fillHeight: true }
    }
    Spinner { id: busy; anchors.centerIn: parent }
}
