import QtQuick
import Vorlex.Ui
import Vorlex.Teams

// The head of the top list.
Item {
    height: 104

    TournamentTopListBarCell { daysLeft: days; winnerGets: prize; title: heading }

    Column {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 8 }
        spacing: 4

        Label { id: heading; width: parent.width; font: Theme.title }
        Row {
            width: parent.width
            spacing: Theme.margin

            Label { id: days; objectName: "DaysLeft"; font: Theme.detailStrong; color: Theme.highlight }
            Label { id: prize; font: Theme.detail; color: Theme.quiet }
        }
    }
}
