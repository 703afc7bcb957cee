import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Teams

// Founding a team, or editing it: name, description, shirt, privacy and language.
AppScreen {
    objectName: "TeamCreateView"
    headerButtons: []

    TeamCreateViewController {
        id: editor
        teamName: nameField
        description: aboutField
        icon: shirt
        language: languageLabel
        privacy: privacyLabel
        save: saveButton.label
        languageButton: languageRow
        saveButton: saveButton
        languageColor: Theme.text
        fixedLanguageColor: Theme.faint
    }

    IconButton { objectName: "CloseTeamCreate"; anchors { right: parent.right; top: parent.top; margins: Theme.gap } icon: "close"; onClicked: editor.OnClickClose() }

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: 72 }
        spacing: Theme.gap + 4

        Tappable {
            objectName: "TeamShirt"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 200
            onClicked: editor.OnClickSelectShirt()

            Card { anchors.fill: parent; color: Theme.card }
            Picture { id: shirt; anchors.centerIn: parent; width: 160; height: 160 }
            Icon { anchors { right: parent.right; bottom: parent.bottom; margins: 8 } name: "edit"; size: Theme.smallIcon; color: Theme.highlight }
        }
        Field {
            id: nameField
            objectName: "TeamNameField"
            width: parent.width
            placeholder: "TEAM_CREATE_NAME_HINT"
            maximumLength: 24
            CharacterValidator {}
        }
        Field { id: aboutField; objectName: "TeamDescriptionField"; width: parent.width; placeholder: "TEAM_CREATE_DESCRIPTION_HINT"; maximumLength: 80 }
        ListRow {
            objectName: "TeamPrivacy"
            width: parent.width
            title: "TEAM_CREATE_PRIVACY"
            titleWraps: true
            onClicked: editor.OnClickPrivacy()
            trailing: Label { id: privacyLabel; font: Theme.detailStrong; color: Theme.highlight }
        }
        ListRow {
            id: languageRow
            objectName: "TeamLanguage"
            width: parent.width
            title: "TEAM_CREATE_LANGUAGE"
            titleWraps: true
            onClicked: editor.OnClickPickLanguage()
            trailing: Label { id: languageLabel; font: Theme.detailStrong }
        }
    }
    Button { id: saveButton; objectName: "SaveTeam"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin } kind: Button.Primary; onClicked: editor.OnClickCreateTeam() }
}
