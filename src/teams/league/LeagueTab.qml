import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Teams

// The league of the player's team: its division and reward, the team's place and day, and the table.
Item {
    id: root

    readonly property LeagueViewController controller: league

    LeagueViewController {
        id: league
        noLeagueCover: cover
        titleLeauge: title
        subtitleLeague: reward
        avatarLeague: badge
        scrollContent: table.content
        rowTemplate: Component { LeagueRow {} }
        separatorTemplate: Component { LeagueSeparator {} }
        currentPlace: place
        totalPlace: count
        day: leagueDay
        spinningLoader: busy
    }

    // Grows when the reward takes a second line.
    Card {
        id: head
        width: parent.width
        height: Math.max(150, about.height + 2 * Theme.gap)

        Picture { id: badge; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; width: 104; height: 104 }
        Column {
            id: about
            anchors { left: badge.right; leftMargin: Theme.margin; right: standing.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: 4

            Label { id: title; objectName: "LeagueTitle"; width: parent.width; font: Theme.title; shrinks: true }
            Label { id: reward; width: parent.width; font: Theme.detail; color: Theme.highlight; wraps: true; maximumLineCount: 2 }
            Label { id: leagueDay; font: Theme.detail; color: Theme.quiet }
        }
        Row {
            id: standing
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }

            Label { id: place; objectName: "LeagueOwnPlace"; font: Theme.figure; color: Theme.highlight }
            Label { id: count; anchors.baseline: place.baseline; font: Theme.strong; color: Theme.quiet }
            Spinner { id: busy; size: Theme.icon; visible: false }
        }
    }
    ScrollColumn {
        id: table
        anchors { left: parent.left; right: parent.right; top: head.bottom; topMargin: Theme.gap; bottom: parent.bottom }
        spacing: Theme.edge
    }
    Rectangle {
        id: cover
        anchors.fill: parent
        color: Theme.ground
        visible: false

        EmptyState { anchors.centerIn: parent; icon: "emoji_events"; text: "TEAM_LEAGUE_NONE" }
    }
}
