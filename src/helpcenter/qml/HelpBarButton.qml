import QtQuick
import Vorlex.Engine
import Vorlex.HelpCenter

// A round button of the bars, with an icon and an optional label.
Tappable {
    id: root
    property alias icon: glyph.text
    property alias label: caption.text
    property alias element: element

    implicitWidth: caption.text === "" ? 80 : glyph.width + caption.implicitWidth + 64
    implicitHeight: 80

    Rectangle { id: ground; anchors.fill: parent; radius: height / 2; opacity: root.pressed ? 0.8 : 1 }
    Row {
        anchors.centerIn: parent
        spacing: 12
        HelpIcon { id: glyph; anchors.verticalCenter: parent.verticalCenter }
        Text { id: caption; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; visible: text !== "" }
    }
    GenericButton { id: element; background: ground; textField: caption; button: root; buttonIcon: glyph }
}
