import QtQuick
import Vorlex.Engine
import Vorlex.Ui

// A small pill with a number or a word: a level, an unread count, "RECORD".
Card {
    property alias text: caption.text
    property alias textColor: caption.color
    readonly property LabelBase label: caption

    implicitWidth: Math.max(implicitHeight, caption.implicitWidth + (caption.text.length > 2 ? 28 : 12))
    implicitHeight: 34
    radius: height / 2
    color: Theme.highlight

    Label { id: caption; anchors.centerIn: parent; font: Theme.badge; color: Theme.textOnLight }
}
