import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Shop

// The popup of a screen's booster buttons: pay the booster's price, or watch a video for it. It covers the screen, so
// that a tap beside it closes it. The screen places the panel with `panelY`, below the buttons or, with `pointsDown`,
// above them, and calls `controller.Dismiss()` when it will hide. The panel's arrow points at the button it is open for.
// A `compact` panel puts its two choices side by side, for a screen with little room.
TouchLayer {
    id: root

    property real panelY: 0
    property bool pointsDown: false
    property bool compact: false
    property real panelWidth: 520
    readonly property real panelHeight: panel.height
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
        onTargetChanged: root.aim()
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

    onVisibleChanged: aim()

    function aim() {
        const target = popup.target
        if (!target)
            return
        const centre = target.mapToItem(place, target.width / 2, 0).x - (place.width - panel.width) / 2
        arrow.x = Math.max(Theme.radius, Math.min(panel.width - Theme.radius - arrow.width, centre - arrow.width / 2))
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
            width: root.panelWidth
            height: column.implicitHeight + 2 * Theme.margin

            Card {
                id: background

                property bool mirrored: false

                anchors.fill: parent
                color: Theme.groundDeep
                borderWidth: 3
                borderColor: Theme.card
                transform: Scale { origin.x: background.width / 2; xScale: background.mirrored ? -1 : 1 }
            }
            Rectangle {
                id: arrow
                objectName: "BoosterPopupArrow"
                x: parent.width * 0.2
                y: root.pointsDown ? parent.height - height / 2 : -height / 2
                width: 36
                height: 36
                rotation: 45
                color: Theme.groundDeep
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
                Grid {
                    id: choices

                    readonly property real choiceWidth: root.compact ? (width - spacing) / 2 : width

                    width: parent.width
                    columns: root.compact ? 2 : 1
                    spacing: Theme.gap

                    Button {
                        id: pay
                        objectName: "BoosterPay"
                        width: choices.choiceWidth
                        capitals: false
                        onClicked: popup.BuyProduct()
                    }
                    Button {
                        id: watch
                        objectName: "BoosterWatch"
                        width: choices.choiceWidth
                        capitals: false
                        onClicked: popup.WatchAds()
                    }
                }
            }
        }
    }
}
