import QtQuick
import Vorlex.Ui

// One page about team play: a symbol, a heading and a few lines.
Item {
    id: root

    required property Item pager
    property alias icon: symbol.icon
    property alias title: heading.text
    property alias text: lines.text

    width: pager.width
    height: pager.height

    RoundIcon { id: symbol; anchors.horizontalCenter: parent.horizontalCenter; y: root.height * 0.18; size: 220; iconColor: Theme.highlight }
    Label { id: heading; anchors { top: symbol.bottom; topMargin: 48; horizontalCenter: parent.horizontalCenter } width: 560; font: Theme.heading; centered: true; shrinks: true }
    Label { id: lines; anchors { top: heading.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter } width: 540; font: Theme.body; color: Theme.quiet; centered: true; wraps: true }
}
