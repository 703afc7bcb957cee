import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Teams

// One team of a league table: place, shirt, name and league points.
Tappable {
    id: root

    width: parent?.width ?? 0
    height: 84
    onClicked: row.OnClick()

    TeamLeagueCellController {
        id: row
        colorBGLight: Theme.card
        colorBGDark: Theme.cardMuted
        colorBGLightPulse: Theme.second
        colorBGDarkPulse: Theme.second
        pulseLength: 0.8
        position: place
        teamName: name
        score: points
        avatar: shirt
        background: ground
    }

    Card { id: ground; anchors.fill: parent; radius: Theme.radius / 2 }
    Label { id: place; objectName: "LeaguePlace"; x: Theme.gap; width: 48; anchors.verticalCenter: parent.verticalCenter; font: Theme.strong; centered: true }
    Picture { id: shirt; x: 72; anchors.verticalCenter: parent.verticalCenter; width: 60; height: 60 }
    Label { id: name; objectName: "LeagueTeamName"; anchors { left: shirt.right; leftMargin: Theme.gap; right: points.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter } font: Theme.detailStrong; shrinks: true }
    Label { id: points; anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter } font: Theme.strong; color: Theme.highlight }
}
