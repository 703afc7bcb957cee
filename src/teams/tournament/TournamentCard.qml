import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Teams

// A participant on the strip: place, picture with level, name and score.
Tappable {
    id: root

    width: 160
    height: 250
    onClicked: cell.CellClicked()

    TournamentOpponentCell { id: cell; username: nameText; rank: place; score: points; userRanking: face.levelLabel; avatar: face.userImage }

    Card {
        anchors { fill: parent; margins: Theme.edge }
        color: root.pressed ? Theme.cardPressed : Theme.card

        Column {
            anchors { fill: parent; topMargin: 14; leftMargin: 10; rightMargin: 10 }
            spacing: 8

            Label { id: place; objectName: "StripPlace"; width: parent.width; font: Theme.detailStrong; color: Theme.quiet; centered: true }
            UserPicture { id: face; anchors.horizontalCenter: parent.horizontalCenter; size: 96 }
            Label { id: nameText; objectName: "StripName"; width: parent.width; font: Theme.detailStrong; centered: true; shrinks: true }
            Label { id: points; width: parent.width; font: Theme.strong; color: Theme.highlight; centered: true }
        }
    }
}
