import QtQuick
import Vorlex.HelpCenter

// The banner that says a view is loading, or that its content could not be had.
Item {
    id: root
    property alias element: element

    height: 88

    Rectangle { id: ground; anchors.fill: parent; radius: 24 }
    Text {
        id: label
        anchors { left: parent.left; right: parent.right; margins: 24; verticalCenter: parent.verticalCenter }
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }
    PreloaderElement { id: element; objectName: "HelpCenterPreloader"; background: ground; textField: label }
}
