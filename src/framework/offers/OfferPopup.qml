import QtQuick
import Vorlex.Engine
import Vorlex.Ui

// The frame of an offer: a dimmed canvas, and a sheet with a title and cells that scroll when they are many.
TouchLayer {
    id: root

    objectName: "OfferPopup"
    anchors.fill: parent

    ModalViewScript {
        id: offer
        titleLabel: title
        parentContent: cells.content
        gradientButton: backdrop
        closeButton: close
    }
    AnimationPlayer {
        playOnEnable: show
        Clip {
            id: show
            ClipTrack { target: root; property: "opacity"; times: [0, 0.15]; values: [0, 1] }
            ClipTrack { target: sheet; property: "scale"; times: [0, 0.25]; values: [0.85, 1]; easing: Easing.OutBack }
        }
    }

    Tappable {
        id: backdrop
        anchors.fill: parent
        onClicked: offer.CloseButton()

        Rectangle { anchors.fill: parent; color: Theme.scrim }
    }
    TouchLayer {
        id: sheet
        anchors.centerIn: parent
        width: 592
        height: Math.min(cells.y + cells.contentHeight + Theme.edge, root.height - 2 * Theme.headerHeight)

        Card { anchors.fill: parent; radius: 36; color: Theme.ground; borderWidth: 3; borderColor: Theme.card }
        Label {
            id: title
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 96; topMargin: Theme.margin }
            height: Theme.touchTarget - Theme.margin
            font: Theme.heading
            centered: true
            shrinks: true
        }
        IconButton {
            id: close
            objectName: "CloseOffer"
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: title.verticalCenter }
            icon: "close"
            onClicked: offer.CloseButton()
        }
        ScrollColumn {
            id: cells
            y: title.y + title.height + Theme.gap
            width: sheet.width
            height: sheet.height - y - Theme.edge

            Item { objectName: "EndOfOffers" }
        }
    }
}
