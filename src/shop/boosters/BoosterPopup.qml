import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Shop

// The popup of a screen's booster buttons: pay the booster's price, or watch a video for it. It covers the screen, so
// that a tap beside it closes it. The screen places the panel with `panelY` and calls `controller.Dismiss()` when it
// will hide.
TouchLayer {
    id: root

    property real panelY: 0
    readonly property ActivateBoosterPopup controller: popup

    objectName: "BoosterPopup"
    anchors.fill: parent
    visible: false

    ActivateBoosterPopup {
        id: popup
        panelBG: background
        rectTransform: place
        inkPrice: pay.label
        rewardedPrice: watch.label
        rewardedVideoButton: video
    }
    RewardedVideoButton { id: video; button: watch; canvas: watch }
    AnimationPlayer {
        playOnEnable: show
        Clip {
            id: show
            ClipTrack { target: panel; property: "opacity"; times: [0, 0.12]; values: [0, 1] }
            ClipTrack { target: panel; property: "scale"; times: [0, 0.22]; values: [0.85, 1]; easing: Easing.OutBack }
        }
    }

    Tappable {
        anchors.fill: parent
        onClicked: popup.Dismiss()
    }
    Item {
        id: place
        width: root.width
        height: panel.height
        y: root.panelY

        TouchLayer {
            id: panel
            anchors.horizontalCenter: parent.horizontalCenter
            width: 520
            height: column.implicitHeight + 2 * Theme.margin

            Rectangle {
                id: background

                property bool mirrored: false

                anchors.fill: parent
                radius: Theme.radius
                color: Theme.groundDeep
                border { width: 3; color: Theme.card }
                transform: Scale { origin.x: background.width / 2; xScale: background.mirrored ? -1 : 1 }

                Rectangle {
                    x: parent.width * 0.2
                    y: -width / 2
                    width: 36
                    height: 36
                    rotation: 45
                    color: Theme.groundDeep
                }
            }
            Column {
                id: column
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
                spacing: Theme.gap

                Label {
                    width: parent.width
                    text: "BOOSTER_POPUP_TITLE"
                    font: Theme.title
                    centered: true
                    shrinks: true
                }
                Button {
                    id: pay
                    objectName: "BoosterPay"
                    width: parent.width
                    capitals: false
                    onClicked: popup.BuyProduct()
                }
                Button {
                    id: watch
                    objectName: "BoosterWatch"
                    width: parent.width
                    capitals: false
                    onClicked: popup.WatchAds()
                }
            }
        }
    }
}
