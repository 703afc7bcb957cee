import QtQuick
import Vorlex.Ui
import Vorlex.Teams

// Open teams to join, of the player's board language, a search by name, and founding a team of one's own.
AppScreen {
    objectName: "TeamJoinView"
    title: "TEAM_JOIN_TITLE"

    TeamJoinViewController {
        id: join
        tableView: TeamJoinTableViewController { cellTemplate: Component { TeamJoinRow {} } parentContent: list.content }
        findTeamInput: search
        findTeamPlaceholder: search.placeholderLabel
        joinCell: status
        joinCellTitle: statusTitle
        joinCellDescription: statusDetail
        createCell: create
    }

    Row {
        id: searchRow
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        spacing: Theme.gap

        Field { id: search; objectName: "TeamSearchField"; width: parent.width - find.width - parent.spacing; icon: "search"; maximumLength: 24; onSubmitted: join.OnClickFindTeam() }
        IconButton { id: find; objectName: "FindTeam"; anchors.verticalCenter: search.verticalCenter; icon: "search"; onClicked: join.OnClickFindTeam() }
    }

    ScrollColumn {
        id: list
        anchors { left: parent.left; right: parent.right; top: searchRow.bottom; bottom: parent.bottom }
        spacing: 0

        Item {
            id: status
            objectName: "TeamJoinStatus"
            width: parent?.width ?? 0
            height: 150

            Label { id: statusTitle; objectName: "TeamJoinStatusTitle"; anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Theme.margin } font: Theme.strong; centered: true; wraps: true }
            Label { id: statusDetail; anchors { left: parent.left; right: parent.right; top: statusTitle.bottom; topMargin: 6 } font: Theme.detail; color: Theme.quiet; centered: true; wraps: true }
        }
        ListRow {
            id: create
            objectName: "CreateTeamRow"
            width: parent?.width ?? 0
            title: "TEAM_JOIN_CREATE_TITLE"
            subtitle: "TEAM_JOIN_CREATE_DETAIL"
            leading: Icon { name: "add_circle"; color: Theme.highlight }
            onClicked: join.OnClickCreateTeam()
        }
    }
}
