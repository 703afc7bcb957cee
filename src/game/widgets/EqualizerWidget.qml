pragma ComponentBehavior: Bound
import QtQuick
import Vorlex.Ui
import Vorlex.Game

// Ten bars, the lowest on the left, each standing above a faint slot of its own.
RoundWidget {
    id: root

    objectName: "EqualizerWidget"
    caption: "WIDGET_PACE"

    FunkySpeedometerWidgetController { bars: [b0, b1, b2, b3, b4, b5, b6, b7, b8, b9] }

    component Bar: Rectangle {
        required property int step

        anchors.bottom: parent.bottom
        width: 12
        height: 14 + 5 * step
        radius: 4
        opacity: 0
        color: step < 7 ? Theme.second : step < 9 ? Theme.highlight : Theme.action
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 44 }
        spacing: 6

        Repeater {
            model: 10

            Rectangle {
                required property int index

                anchors.bottom: parent.bottom
                width: 12
                height: 14 + 5 * index
                radius: 4
                color: Theme.bar
            }
        }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 44 }
        spacing: 6

        Bar { id: b0; step: 0 }
        Bar { id: b1; step: 1 }
        Bar { id: b2; step: 2 }
        Bar { id: b3; step: 3 }
        Bar { id: b4; step: 4 }
        Bar { id: b5; step: 5 }
        Bar { id: b6; step: 6 }
        Bar { id: b7; step: 7 }
        Bar { id: b8; step: 8 }
        Bar { id: b9; step: 9 }
    }
}
