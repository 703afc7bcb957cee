import QtQuick
import QtQuick.Layouts
import Vorlex.Engine
import Vorlex.Ui

// A card that can be tapped: a picture, one or two lines of text, and something at the end.
Tappable {
    id: root

    property alias leading: start.data
    property alias trailing: end.data
    property alias title: firstLine.text
    /// A title that does not fit goes on to a second line instead of being cut short.
    property alias titleWraps: firstLine.wraps
    property alias subtitle: secondLine.text
    property alias subtitleColor: secondLine.color
    property alias chevron: arrow.visible
    property color color: Theme.card
    /// The row's height while its lines fit; a second line that wraps makes it taller.
    property real shortestHeight: Theme.rowHeight
    readonly property LabelBase titleLabel: firstLine
    readonly property LabelBase subtitleLabel: secondLine

    // A second line that does not fit goes on to another, and the row grows for it.
    implicitHeight: Math.max(shortestHeight, lines.implicitHeight + 28)

    Card { anchors.fill: parent; color: root.pressed ? Theme.cardPressed : root.color }
    RowLayout {
        anchors { fill: parent; leftMargin: 18; rightMargin: 14 }
        spacing: 0

        RowLayout { id: start; Layout.fillWidth: false }
        ColumnLayout {
            id: lines
            Layout.leftMargin: start.implicitWidth > 0 ? 18 : 6
            Layout.rightMargin: Theme.gap
            spacing: 2

            Label { id: firstLine; Layout.fillWidth: true; font: Theme.strong; maximumLineCount: 2 }
            Label { id: secondLine; Layout.fillWidth: true; visible: text !== ""; font: Theme.detail; color: Theme.quiet; wraps: true; maximumLineCount: 2 }
        }
        RowLayout { id: end; Layout.fillWidth: false; Layout.rightMargin: 6; spacing: Theme.gap }
        Icon { id: arrow; name: "chevron_right"; size: 34 }
    }
}
