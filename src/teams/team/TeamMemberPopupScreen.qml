import QtQuick
import QtQuick.Layouts
import Vorlex.Ui
import Vorlex.Teams

// One team member's card, and for the captain the actions on another member.
ModalScreen {
    objectName: "TeamMemberInfoView"
    seeThrough: true
    keepInHistory: false

    TeamMemberInfoController {
        id: popup
        cardContent: cardArea
        memberCardTemplate: Component { OpponentCard { color: Theme.cardMuted; ViewLocalizer {} } }
        bottomSection: actions
        kickButtonText: kick.label
        promoteButtonText: promote.label
    }

    Sheet {
        anchors.centerIn: parent
        width: 560

        IconButton { Layout.alignment: Qt.AlignRight; Layout.topMargin: -24; objectName: "CloseTeamMember"; icon: "close"; onClicked: popup.ClosePopup() }
        Item { id: cardArea; Layout.alignment: Qt.AlignHCenter; implicitWidth: 460; implicitHeight: 520 }
        ColumnLayout {
            id: actions
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
            spacing: Theme.gap

            Button { id: promote; objectName: "PromoteMember"; Layout.fillWidth: true; kind: Button.Primary; onClicked: popup.OnClickPromote() }
            Button { id: kick; objectName: "KickMember"; Layout.fillWidth: true; kind: Button.Danger; onClicked: popup.OnClickKick() }
        }
    }
}
