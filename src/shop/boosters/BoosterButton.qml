import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Shop

// The button of one booster for the next round: its picture and name, a "free" flair while a video can pay for it,
// and a check once it is activated. Place it beside the screen's BoosterPopup:
//     BoosterButton { boosterName: "TournamentBoostExtraTime"; popup: boosterPopup.controller
//                     title: "FEATURE_TOURNAMENT_BOOST_EXTRA_TIME"; icon: "Art/Features/extra_time" }
// and call `controller.UpdateView()` when the screen shows.
Tappable {
    id: root

    property alias boosterName: booster.boosterName
    property alias popup: booster.popup
    property alias title: caption.text
    property alias icon: picture.source
    /// Mirrors the popup's panel, for a button on the right.
    property bool rotate: false
    /// A narrow button, whose name takes the smaller type, so that the picture keeps its room above two lines.
    property bool compact: false
    readonly property BoosterABButton controller: booster

    implicitWidth: 240
    implicitHeight: 220
    onClicked: booster.OpenPopup(root.rotate)

    BoosterABButton { id: booster; button: root; buttonAnimator: animator; flairAnimator: flair }
    AnimationPlayer {
        id: animator
        Clip {
            name: "ActivateBooster"
            ClipTrack { target: check; property: "opacity"; times: [0, 0.15]; values: [0, 1] }
            ClipTrack { target: check; property: "scale"; times: [0, 0.35]; values: [0.3, 1]; easing: Easing.OutBack }
        }
        Clip {
            name: "BoosterActivatedIn"
            ClipTrack { target: check; property: "opacity"; times: [0, 0.01]; values: [1, 1] }
            ClipTrack { target: check; property: "scale"; times: [0, 0.01]; values: [1, 1] }
        }
        Clip {
            name: "BoosterInteractiveIn"
            ClipTrack { target: check; property: "opacity"; times: [0, 0.01]; values: [0, 0] }
        }
    }

    Slab {
        anchors.fill: parent
        color: root.pressed ? Theme.cardPressed : Theme.card
        edgeColor: Theme.cardMuted
        sunk: root.pressed

        // As large as the room above the name allows, so that the name never lies over its foot.
        Picture {
            id: picture
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gap }
            width: height
            height: Math.max(0, Math.min(120, caption.y - y - Theme.edge))
        }
        Label {
            id: caption
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            font: root.compact ? Theme.detailStrong : Theme.strong
            centered: true
            // A name that does not fit takes a second line, and the picture above it is made smaller.
            wraps: true
            maximumLineCount: 2
        }
    }
    Badge {
        id: flair
        objectName: root.objectName + "Flair"
        anchors { right: parent.right; top: parent.top; margins: Theme.edge }
        visible: false
        text: "BOOSTER_FREE_FLAIR"
    }
    Rectangle {
        id: check
        anchors { right: parent.right; top: parent.top; margins: Theme.edge }
        width: 56
        height: 56
        radius: 28
        opacity: 0
        color: Theme.good

        Icon { anchors.centerIn: parent; name: "check"; color: Theme.text; size: Theme.icon }
    }
}
