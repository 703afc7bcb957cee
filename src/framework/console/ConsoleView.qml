pragma ComponentBehavior: Bound
import QtQuick
import Vorlex.Engine
import Vorlex.Ui

// The log on screen. It belongs above every other layer.
Item {
    id: root

    property alias openOnError: log.openOnError
    property alias logSize: log.logSize
    readonly property real unit: width / 768
    readonly property var severityColors: [Theme.text, Theme.highlight, Theme.bad]

    objectName: "Console"
    anchors.fill: parent

    ConsoleWindow { id: log; backgroundTint: tint; scrollView: view; consoleButton: opener }

    Rectangle { id: tint; anchors.fill: parent; color: Theme.scrim }
    Tappable {
        id: opener
        anchors { left: parent.left; bottom: parent.bottom }
        width: 100 * root.unit
        height: 50 * root.unit
        visible: log.minimized
        onClicked: log.ShowConsoleWindow(true)

        Rectangle { anchors.fill: parent; color: Theme.bar }
        Label {
            anchors.fill: parent
            text: "CONSOLE"
            font: log.severity > 0 ? Theme.detailStrong : Theme.detail
            color: root.severityColors[log.severity]
            centered: true
            shrinks: true
        }
    }
    TouchLayer {
        anchors.fill: parent
        visible: !log.minimized

        Button { width: parent.width; height: 100; text: "CLOSE"; onClicked: log.Close() }
        Flickable {
            id: view
            anchors { fill: parent; topMargin: log.buttonHeight }
            contentWidth: Math.max(width, rows.x + rows.width + 32 * root.unit)
            contentHeight: rows.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            WheelScroller {}
            Column {
                id: rows
                x: 20

                Repeater {
                    model: log.lines

                    Label {
                        required property var modelData

                        text: modelData.text
                        font: Theme.detail
                        color: root.severityColors[modelData.severity]
                    }
                }
            }
        }
        Rectangle {
            anchors.right: view.right
            y: view.y + view.visibleArea.yPosition * view.height
            width: 32 * root.unit
            height: view.visibleArea.heightRatio * view.height
            color: Theme.faint
            visible: view.contentHeight > view.height
        }
        Rectangle {
            anchors.bottom: view.bottom
            x: view.visibleArea.xPosition * view.width
            width: view.visibleArea.widthRatio * view.width
            height: 32 * root.unit
            color: Theme.faint
            visible: view.contentWidth > view.width
        }
    }
}
