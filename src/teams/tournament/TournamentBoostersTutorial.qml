import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Shop

// Shown the first time the tournament overview opens on a device: what the two boosters do and how to get one.
BoostersTutorial {
    id: root

    component Page: Column {
        property alias picture: art.source
        property alias heading: title.text
        property alias text: body.text
        anchors.fill: parent
        spacing: Theme.margin

        Item { width: parent.width; height: 40 }
        Picture { id: art; anchors.horizontalCenter: parent.horizontalCenter; width: 200; height: 200 }
        Label { id: title; width: parent.width; font: Theme.title; centered: true; wraps: true }
        Label { id: body; width: parent.width; color: Theme.quiet; centered: true; wraps: true }
    }

    objectName: "TournamentBoostersTutorialPopup"

    Page {
        picture: "Art/Features/extra_time"
        heading: "TOURNAMENT_BOOSTERS_TUTORIAL_TIME_TITLE"
        text: "TOURNAMENT_BOOSTERS_TUTORIAL_TIME_TEXT"
    }
    Page {
        picture: "Art/Features/extra_bonus"
        heading: "TOURNAMENT_BOOSTERS_TUTORIAL_BONUS_TITLE"
        text: "TOURNAMENT_BOOSTERS_TUTORIAL_BONUS_TEXT"
    }
    Page {
        picture: "Art/Features/ink"
        heading: "TOURNAMENT_BOOSTERS_TUTORIAL_GET_TITLE"
        text: "TOURNAMENT_BOOSTERS_TUTORIAL_GET_TEXT"
    }
}
