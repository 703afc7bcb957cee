import QtQuick
import QtQuick.Layouts
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Social

// An opponent, with the wins, draws and losses against them.
Tappable {
    id: root

    property color color: Theme.card

    height: 104
    onClicked: cell.OnClick()

    UserStatisticsCell {
        id: cell
        avatar: picture.userImage
        username: name
        wins: won
        draws: drawn
        losses: lost
        colorBGDark: Theme.cardMuted
        colorBGLight: Theme.card
    }

    Card { anchors.fill: parent; color: root.pressed ? Theme.cardPressed : root.color }
    RowLayout {
        anchors { fill: parent; leftMargin: 18; rightMargin: Theme.margin }
        spacing: Theme.gap

        UserPicture { id: picture; size: 72 }
        Label { id: name; Layout.fillWidth: true; font: Theme.strong; shrinks: true }
        Label { id: won; Layout.preferredWidth: 64; font: Theme.title; color: Theme.good; centered: true }
        Label { id: drawn; Layout.preferredWidth: 64; font: Theme.title; color: Theme.quiet; centered: true }
        Label { id: lost; Layout.preferredWidth: 64; font: Theme.title; color: Theme.bad; centered: true }
    }
}
