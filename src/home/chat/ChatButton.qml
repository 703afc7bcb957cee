import QtQuick
import Vorlex.Ui
import Vorlex.Home

IconButton {
    readonly property ChatButtonController controller: opener
    // Tells the badges of two chat buttons apart.
    property alias badgeName: unread.objectName

    icon: "chat_bubble"
    onClicked: opener.OpenChat()

    ChatButtonController { id: opener; messageNumber: unread.label; notificationObject: unread }
    Badge {
        id: unread
        objectName: "UnreadMessages"
        anchors { right: parent.right; top: parent.top; margins: 2 }
        color: Theme.bad
        textColor: Theme.text
        visible: false
    }
}
