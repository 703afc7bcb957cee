import QtQuick
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Teams

// The team shirts to choose from.
ModalScreen {
    objectName: "TeamSelectShirtView"
    seeThrough: true
    keepInHistory: false

    TeamSelectShirtController { id: picker; buttonTemplate: Component { AvatarButton { width: 125; height: 125; round: false } } content: grid }

    Sheet {
        anchors.centerIn: parent
        width: 600

        PopupTitle { text: "TEAM_CREATE_SELECT_SHIRT" }
        // Four shirts to a row fill the sheet between its margins.
        Grid { id: grid; columns: 4; spacing: Theme.gap }
        Button { width: 200; text: "Cancel"; onClicked: picker.ClosePopup() }
    }
}
