import QtQuick
import Vorlex.HelpCenter

// The heading of a view.
Item {
    width: parent ? parent.width : 0
    implicitHeight: label.implicitHeight + 40

    Rectangle { id: ground; anchors.fill: parent }
    Text {
        id: label
        anchors { left: parent.left; right: parent.right; margins: 24; verticalCenter: parent.verticalCenter }
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    TitleElement { background: ground; textField: label }
}
