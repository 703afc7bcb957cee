import QtQuick
import QtQuick.Layouts
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Social

// One kind of achievement: its medal, what to do next, how far it is, and a dot per level.
Tappable {
    id: root

    property color color: Theme.card

    height: 156
    onClicked: cell.CellClicked()

    AchievementsCellController {
        id: cell
        title: name
        description: next
        progressLabel: progress
        icon: medal
        notCompleted: dim
        colorBGDark: Theme.cardMuted
        colorBGLight: Theme.card
        indicator: Theme.highlight
        indicatorDisabled: Theme.faint
        indicatorParent: dots
    }

    Card { anchors.fill: parent; color: root.pressed ? Theme.cardPressed : root.color }
    RowLayout {
        anchors { fill: parent; leftMargin: 18; rightMargin: Theme.margin }
        spacing: 18

        Item {
            Layout.preferredWidth: 112
            Layout.preferredHeight: 112

            Picture { id: medal; anchors.fill: parent }
            Item { id: dim; anchors.fill: parent; Picture { anchors.fill: parent } }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Label { id: name; Layout.fillWidth: true; font: Theme.strong; shrinks: true }
            // Takes a third line where a kind without levels has no dots.
            Label { id: next; Layout.fillWidth: true; font: Theme.detail; color: Theme.quiet; wraps: true; maximumLineCount: dots.visible ? 2 : 3 }
            Row {
                id: dots
                spacing: 8
                Repeater { model: 5; Rectangle { width: 16; height: 16; radius: 8 } }
            }
        }
        Label { id: progress; objectName: "AchievementProgress"; font: Theme.title; color: Theme.highlight }
    }
}
