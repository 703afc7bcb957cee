import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Home

Card {
    width: 188
    height: 236
    opacity: 0

    LevelUpFeatureCardController { icon: picture; title: caption }
    Picture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 20; width: 120; height: 120 }
    Label {
        id: caption
        anchors { fill: parent; margins: 10; topMargin: 146 }
        font: Theme.detailStrong
        centered: true
        wraps: true
    }
}
