import QtQuick
import Vorlex.Engine
import Vorlex.Ui

// What every popup stands in: a dimmed canvas and a Sheet that springs up. Put the rows of the sheet in `content`,
// and the popup's behaviour beside it.
TouchLayer {
    id: root

    property alias content: sheet.content

    anchors.fill: parent

    AnimationActivator { autoActivateOnEnable: false; animClipShow: show; animClipHide: hide }
    AnimationPlayer {
        Clip {
            id: show
            ClipTrack { target: root; property: "opacity"; times: [0, 0.15]; values: [0, 1] }
            ClipTrack { target: sheet; property: "scale"; times: [0, 0.25]; values: [0.85, 1]; easing: Easing.OutBack }
        }
        Clip {
            id: hide
            ClipTrack { target: root; property: "opacity"; times: [0, 0.15]; values: [1, 0] }
            ClipTrack { target: sheet; property: "scale"; times: [0, 0.15]; values: [1, 0.92] }
        }
    }

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    Sheet { id: sheet; anchors.centerIn: parent }
}
