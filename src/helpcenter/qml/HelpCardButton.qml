import QtQuick
import Vorlex.Engine
import Vorlex.HelpCenter

// A card over the whole width: an icon, a wrapped title and an icon at the end. The help center's element
// behind it colours the card and fills the texts.
Tappable {
    id: root

    // Space above and below the title, the least height of the card, and the gap under it.
    property int titlePadding: 40
    property int minimumCardHeight: 96
    property int cardGap: 8
    property alias leadingIconText: leading.text
    property alias trailingIconText: trailing.text

    readonly property alias card: card
    readonly property alias label: label
    readonly property alias leadingIcon: leading
    readonly property alias trailingIcon: trailing

    width: parent ? parent.width : 0
    implicitHeight: Math.max(label.implicitHeight + titlePadding, minimumCardHeight) + cardGap

    Rectangle {
        id: card
        anchors { fill: parent; leftMargin: 24; rightMargin: 24; bottomMargin: root.cardGap }
        radius: 24
        opacity: root.pressed ? 0.8 : 1
    }
    HelpIcon {
        id: leading
        anchors { left: card.left; leftMargin: 24; verticalCenter: card.verticalCenter }
    }
    Text {
        id: label
        anchors {
            left: leading.right; right: trailing.left; leftMargin: 20; rightMargin: 12
            verticalCenter: card.verticalCenter
        }
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    HelpIcon { id: trailing; anchors { right: card.right; rightMargin: 24; verticalCenter: card.verticalCenter } }
}
