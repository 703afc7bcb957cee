import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Teams

// A participant on the top list: place, how far they moved, picture with level, name and the week's score.
Item {
    id: root

    height: 104

    TournamentOpponentCell {
        id: cell
        username: nameText
        rank: place
        score: points
        userRanking: face.levelLabel
        avatar: face.userImage
        arrow: movement
        positionGain: gain
        background: ground
        colorBGDark: Theme.cardMuted
        colorBGLight: Theme.card
    }

    Tappable {
        anchors.fill: parent
        onClicked: cell.CellClicked()

        Card {
            id: ground
            objectName: "TopListRowGround"
            anchors { fill: parent; bottomMargin: Theme.edge }

            Label { id: place; objectName: "TopListPlace"; x: 12; width: 64; height: parent.height; font: Theme.strong; centered: true }
            Column {
                anchors { left: place.right; verticalCenter: parent.verticalCenter }
                width: 44

                Icon { id: movement; anchors.horizontalCenter: parent.horizontalCenter; size: 34; color: movement.name === "arrow_drop_up" ? Theme.good : Theme.bad }
                Label { id: gain; objectName: "PlacesMoved"; width: parent.width; font: Theme.badge; color: Theme.quiet; centered: true }
            }
            UserPicture { id: face; x: 132; anchors.verticalCenter: parent.verticalCenter; size: 72 }
            Label { id: nameText; anchors { left: face.right; leftMargin: 18; right: points.left; rightMargin: Theme.gap } height: parent.height; font: Theme.strong }
            Label { id: points; objectName: "TopListScore"; anchors { right: parent.right; rightMargin: 24 } height: parent.height; font: Theme.strong; color: Theme.highlight }
        }
    }
}
