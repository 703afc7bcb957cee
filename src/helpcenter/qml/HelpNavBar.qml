import QtQuick
import Vorlex.HelpCenter

// The bar over every view: back, the title, done.
Item {
    id: root
    property alias element: element

    width: parent ? parent.width : 0
    implicitHeight: 112

    Rectangle { id: ground; anchors.fill: parent }
    HelpBarButton {
        id: back
        objectName: "HelpCenterBack"
        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
        icon: "arrow_back"
        element.autoApplyTheme: false
    }
    Text {
        id: title
        anchors { left: back.right; right: done.left; margins: 12; verticalCenter: parent.verticalCenter }
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }
    HelpBarButton {
        id: done
        objectName: "HelpCenterDone"
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        icon: "close"
        element.autoApplyTheme: false
    }
    NavBarElement { id: element; background: ground; textField: title; backButton: back.element; doneButton: done.element }
}
