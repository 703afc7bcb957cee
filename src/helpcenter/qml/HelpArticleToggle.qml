import QtQuick
import Vorlex.Engine
import Vorlex.HelpCenter

// An article's title, which opens and closes its text.
Tappable {
    id: root
    width: parent ? parent.width : 0
    implicitHeight: Math.max(label.implicitHeight + 40, 96) + 8

    Rectangle {
        id: card
        anchors { fill: parent; leftMargin: 24; rightMargin: 24; bottomMargin: 8 }
        radius: 24
        opacity: root.pressed ? 0.8 : 1
    }
    HelpIcon {
        id: leading
        anchors { left: card.left; leftMargin: 24; verticalCenter: card.verticalCenter }
        text: "article"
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
    ArticleToggleElement {
        background: card; textField: label; button: root; buttonIcon: leading; actionIcon: trailing
        activeIconSprite: "expand_less"; inactiveIconSprite: "expand_more"
    }
}
