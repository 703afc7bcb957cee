import QtQuick
import QtQuick.Layouts
import Vorlex.Engine
import Vorlex.Ui

ToggleBase {
    id: root

    property alias text: caption.text
    property alias icon: symbol.name
    readonly property LabelBase label: caption
    // The share of its full size at which the text fits the tab. The bar gives all its tabs the smallest share, so
    // that their texts read at one size. A little is kept in hand, as a smaller size does not narrow a text quite in
    // proportion, and the label would shrink itself further than the others.
    readonly property real fits: metrics.width > caption.width ? 0.95 * caption.width / metrics.width : 1
    readonly property real textScale: (parent?.parent as TabBar)?.textScale ?? fits

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    group: parent

    Card { anchors { fill: parent; margins: 6 } radius: Theme.radius - 6; color: Theme.second; visible: root.isOn }
    Icon { id: symbol; anchors.centerIn: parent; color: caption.color }
    Label {
        id: caption
        anchors { fill: parent; margins: Theme.gap }
        font: Qt.font({ family: Theme.detailStrong.family, weight: Theme.detailStrong.weight,
                        pixelSize: Math.max(14, Math.floor(Theme.detailStrong.pixelSize * root.textScale)) })
        color: root.isOn ? Theme.text : Theme.quiet
        centered: true
        shrinks: true
    }
    TextMetrics { id: metrics; font: Theme.detailStrong; text: caption.text }
}
