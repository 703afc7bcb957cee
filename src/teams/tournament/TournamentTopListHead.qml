import QtQuick
import Vorlex.Ui
import Vorlex.Teams

// The head of the top list: the title, and below it the days left and the winner's prize, each on a line of its own,
// as the prize runs longer in some languages than the room beside the days.
Item {
    height: 128

    TournamentTopListBarCell { daysLeft: days; winnerGets: prize; title: heading }

    Column {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 8 }
        spacing: 4

        Label { id: heading; width: parent.width; font: Theme.title }
        Label { id: days; objectName: "DaysLeft"; width: parent.width; font: Theme.detailStrong; color: Theme.highlight }
        Label { id: prize; width: parent.width; font: Theme.detail; color: Theme.quiet }
    }
}
