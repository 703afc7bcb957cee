import QtQuick
import QtQuick.Layouts
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Social

// A won game, with a beat story to post when the loser is a friend on the social network.
ModalScreen {
    objectName: "BeatFriendView"

    BeatFriendController {
        id: beat
        inputField: message
        congratsText: congrats
        meImage: mine.userImage
        opponentImage: theirs.userImage
        shareButton: share
        rematchButton: rematch
        inputHolder: message
        rematchButtontext: rematch.label
        slider: bar
        meScore: myScore
        opponentScore: theirScore
        meUsername: myName
        opponentUsername: theirName
    }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin; topMargin: 120 }
        spacing: Theme.margin

        RowLayout {
            Layout.fillWidth: true

            ColumnLayout {
                Layout.fillWidth: true
                UserPicture { id: mine; Layout.alignment: Qt.AlignHCenter; size: 152 }
                Label { id: myName; Layout.fillWidth: true; font: Theme.strong; centered: true }
                Label { id: myScore; Layout.fillWidth: true; font: Theme.figure; color: Theme.highlight; centered: true }
            }
            ColumnLayout {
                Layout.fillWidth: true
                UserPicture { id: theirs; Layout.alignment: Qt.AlignHCenter; size: 152 }
                Label { id: theirName; Layout.fillWidth: true; font: Theme.strong; centered: true }
                Label { id: theirScore; Layout.fillWidth: true; font: Theme.figure; centered: true }
            }
        }
        ProgressBar { id: bar; Layout.fillWidth: true }
        Label { id: congrats; objectName: "BeatFriendText"; Layout.fillWidth: true; font: Theme.title; centered: true; wraps: true }
        Field { id: message; objectName: "BeatFriendMessage"; Layout.fillWidth: true }
        Item { Layout.fillHeight: true }
        Button { id: share; Layout.fillWidth: true; kind: Button.Primary; icon: "share"; text: "ACHIEVEMENT_SHARE_BUTTON"; onClicked: beat.ShareClicked() }
        Button { id: rematch; objectName: "BeatFriendRematch"; Layout.fillWidth: true; kind: Button.Primary; onClicked: beat.RematchClicked() }
        Button { Layout.fillWidth: true; kind: Button.Quiet; text: "Close"; onClicked: beat.CloseButton() }
    }
}
