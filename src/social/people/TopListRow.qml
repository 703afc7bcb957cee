import QtQuick
import QtQuick.Layouts
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Social

// A place in a ranking.
Tappable {
    id: root

    property color color: Theme.card

    height: 104
    onClicked: cell.CellClicked()

    TopListCellController {
        id: cell
        playerPosition: position
        userImage: picture.userImage
        playerName: name
        playerRanking: ranking
        colorBGDark: Theme.cardMuted
        colorBGLight: Theme.card
    }

    Card { anchors.fill: parent; color: root.pressed ? Theme.cardPressed : root.color }
    RowLayout {
        anchors { fill: parent; leftMargin: 18; rightMargin: Theme.margin }
        spacing: Theme.gap

        Label { id: position; Layout.preferredWidth: 52; font: Theme.title; color: Theme.quiet; centered: true }
        UserPicture { id: picture; size: 72 }
        Label { id: name; Layout.fillWidth: true; font: Theme.strong; shrinks: true }
        Label { id: ranking; objectName: "TopListRanking"; font: Theme.title; color: Theme.highlight }
    }
}
