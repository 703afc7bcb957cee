import QtQuick
import QtQuick.Layouts
import Vorlex.Engine
import Vorlex.Ui

ToggleBase {
    id: root

    property alias text: caption.text
    property alias icon: symbol.name
    readonly property LabelBase label: caption

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    group: parent

    Card { anchors { fill: parent; margins: 6 } radius: Theme.radius - 6; color: Theme.second; visible: root.isOn }
    Icon { id: symbol; anchors.centerIn: parent; color: caption.color }
    Label {
        id: caption
        anchors { fill: parent; margins: Theme.gap }
        font: Theme.detailStrong
        color: root.isOn ? Theme.text : Theme.quiet
        centered: true
        shrinks: true
    }
}
