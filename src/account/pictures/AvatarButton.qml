import QtQuick
import Vorlex.Engine
import Vorlex.Account

Tappable {
    id: root

    property bool round: true

    width: 136
    height: 136
    opacity: interactable ? 1 : 0.5
    onClicked: choice.OnClickAvatar()

    AvatarButtonController { id: choice; image: picture }
    Picture { id: picture; anchors.fill: parent; round: root.round; scale: root.pressed ? 0.92 : 1 }
}
