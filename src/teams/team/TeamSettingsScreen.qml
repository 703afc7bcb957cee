import QtQuick
import Vorlex.Ui
import Vorlex.Teams

// The team's settings: editing it, the pages about team play, and leaving it.
AppScreen {
    objectName: "TeamSettingsView"
    title: "TEAM_SETTINGS_TITLE"

    TeamSettingsController { id: settings; editCell: edit }

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        spacing: Theme.gap

        ListRow { id: edit; objectName: "EditTeam"; width: parent.width; titleWraps: true; title: "TEAM_SETTINGS_EDIT"; leading: Icon { name: "edit"; color: Theme.text } onClicked: settings.OnClickEdit() }
        ListRow { objectName: "TeamTutorial"; width: parent.width; titleWraps: true; title: "TEAM_SETTINGS_TUTORIAL"; leading: Icon { name: "help_outline"; color: Theme.text } onClicked: settings.OnClickTutorial() }
        ListRow { objectName: "LeaveTeam"; width: parent.width; titleWraps: true; title: "TEAM_SETTINGS_LEAVE"; leading: Icon { name: "logout"; color: Theme.bad } onClicked: settings.OnClickLeave() }
    }
}
