import QtQuick
import Vorlex.Ui
import Vorlex.Game

RoundWidget {
    id: root

    objectName: "SpeedometerWidget"
    caption: "WIDGET_PACE"

    SpeedometerWidgetController { currentSpeedText: root.figure; currentSpeedSlider: needle }
    ProgressBar {
        id: needle
        objectName: "SpeedNeedle"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 6 }
        height: 6
        color: Theme.highlight
    }
}
