import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Home

// A player's large picture above their name. Their total lies elsewhere on the screen. The screen gives it the width
// it has for a name, which a long name shrinks to fit.
Tappable {
    property alias total: side.score
    readonly property PlayerDataController controller: side

    implicitWidth: 236
    implicitHeight: 210
    onClicked: side.ShowOpponentStats()

    PlayerDataController { id: side; image: picture.userImage; username: name; levelText: picture.levelLabel }
    UserPicture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; size: 152 }
    Label { id: name; objectName: "SummaryName"; anchors.bottom: parent.bottom; width: parent.width; font: Theme.strong; centered: true; shrinks: true }
}
