import QtQuick
import QtQuick.Layouts
import Vorlex.Ui
import Vorlex.Teams

// Any team, with its members and league place, and Join for a player looking for a team.
ModalScreen {
    objectName: "TeamInfoView"
    seeThrough: true
    keepInHistory: false

    TeamInfoViewController { id: popup; teamContent: panel.controller; joinTeamButton: join; inputGroup: sheet }

    Sheet {
        id: sheet
        anchors.centerIn: parent
        width: 640

        IconButton { Layout.alignment: Qt.AlignRight; Layout.topMargin: -24; objectName: "CloseTeamInfo"; icon: "close"; onClicked: popup.ClosePopup() }
        TeamPanel { id: panel; Layout.fillWidth: true; inPopup: true }
        Button { id: join; objectName: "JoinTeam"; Layout.fillWidth: true; kind: Button.Primary; text: "TEAM_JOIN_BUTTON"; onClicked: popup.JoinTeam() }
    }
}
