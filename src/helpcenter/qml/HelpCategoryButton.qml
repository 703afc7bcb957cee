import QtQuick
import Vorlex.Engine
import Vorlex.HelpCenter

// A category or a section: a card that opens it.
Tappable {
    id: root
    width: parent ? parent.width : 0
    implicitHeight: Math.max(label.implicitHeight + 48, 104) + 12

    Rectangle {
        id: card
        anchors { fill: parent; leftMargin: 24; rightMargin: 24; bottomMargin: 12 }
        radius: 24
        opacity: root.pressed ? 0.8 : 1
    }
    HelpIcon {
        id: leading
        anchors { left: card.left; leftMargin: 24; verticalCenter: card.verticalCenter }
        text: "help_outline"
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
    HelpIcon {
        id: trailing
        anchors { right: card.right; rightMargin: 24; verticalCenter: card.verticalCenter }
        text: "chevron_right"
    }
    CategoryButtonElement { background: card; textField: label; button: root; buttonIcon: leading; actionIcon: trailing }
}
