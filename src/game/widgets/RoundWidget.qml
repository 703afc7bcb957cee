import QtQuick
import QtQuick.Layouts
import Vorlex.Ui

// A card of the dashboard during a round: a figure over a caption.
Card {
    id: root

    property alias caption: name.text
    readonly property Label figure: number

    Layout.fillWidth: true
    implicitHeight: 116

    Label { id: number; objectName: root.objectName + "Text"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 } font: Theme.figure; centered: true }
    Label { id: name; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 } font: Theme.caption; color: Theme.quiet }
}
