import QtQuick
import QtQuick.Layouts
import Vorlex.Ui
import Vorlex.Home
import Vorlex.Shop

AppScreen {
    objectName: "ChatView"
    title: "OPPONENT_STATS_CHAT_BUTTON"

    ChatController {
        id: chat
        tableView: messages
        leftTemplate: Component { ChatBubble {} }
        rightTemplate: Component { ChatBubble { own: true } }
        daystampTemplate: Component { ChatDay {} }
        inputField: draft
        emptyState: silence
    }

    AdsBannerController { id: banner; bannerPlacement: "chat" }

    Table { id: messages; anchors { left: parent.left; right: parent.right; top: parent.top; bottom: composer.top } spacing: 2 }
    EmptyState { id: silence; anchors.centerIn: messages; icon: "forum"; text: "No messages yet. Say hello!" }
    RowLayout {
        id: composer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: Theme.margin + (banner.bannerCreated ? Theme.bannerHeight : 0) }
        spacing: Theme.gap

        Field {
            id: draft
            objectName: "ChatDraft"
            Layout.fillWidth: true
            placeholder: "Write a message"
            maximumLength: 500
            onSubmitted: chat.SendChatMessage()
        }
        // As wide as its word needs, and never narrower than a short one's.
        Button { Layout.minimumWidth: 150; kind: Button.Primary; text: "SEND"; onClicked: chat.SendChatMessage() }
    }
}
