import QtQuick
import Vorlex.HelpCenter

// A text on a card: an article's body.
Item {
    width: parent ? parent.width : 0
    implicitHeight: label.implicitHeight + 48 + 8

    Rectangle {
        id: card
        anchors { fill: parent; leftMargin: 24; rightMargin: 24; bottomMargin: 8 }
        radius: 24
    }
    Text {
        id: label
        anchors { left: card.left; right: card.right; top: card.top; margins: 24 }
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        lineHeight: 1.15
    }
    TextElement { background: card; textField: label }
}
