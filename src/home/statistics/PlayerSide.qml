import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Home

// A player's picture beside their name and score. The opponent's is mirrored.
Tappable {
    id: root

    property bool mirrored: false
    readonly property PlayerDataController controller: side

    implicitHeight: Theme.touchTarget
    onClicked: side.ShowOpponentStats()

    PlayerDataController { id: side; image: picture.userImage; username: name; score: tally; levelText: picture.levelLabel }

    UserPicture { id: picture; x: root.mirrored ? root.width - width : 0 }
    Column {
        anchors.verticalCenter: parent.verticalCenter
        x: root.mirrored ? 0 : picture.width + Theme.gap
        width: root.width - picture.width - Theme.gap

        Label { id: name; objectName: "SideName"; width: parent.width; font: Theme.strong; horizontalAlignment: tally.horizontalAlignment; shrinks: true }
        Label {
            id: tally
            width: parent.width
            font: Theme.detail
            color: Theme.quiet
            horizontalAlignment: root.mirrored ? Text.AlignRight : Text.AlignLeft
        }
    }
}
