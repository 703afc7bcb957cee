import QtQuick
import Vorlex.Ui
import Vorlex.Teams

// After a tournament round: today's place, what the round achieved, and the markers on their track.
Card {
    id: root

    readonly property TournamentStatsViewController controller: climb

    objectName: "ClimbingPanel"
    // The texts above the track may take more lines than they have room for; the panel then grows.
    implicitHeight: Math.max(330, Math.max(standing.height, comments.height) + 20 + Theme.gap + markers.height + 4)
    color: Theme.cardMuted

    TournamentStatsViewController {
        id: climb
        currentPlace: place
        totalPlaces: ofToday
        comment: headline
        commentTiny: detail
        youAreAt: lead
        sliderContent: markers
        markerTemplate: Component { ClimbingMarker {} }
    }

    Column {
        id: standing
        x: Theme.margin
        y: 20
        width: 190

        SectionTitle { id: lead }
        Label { id: place; objectName: "ClimbingPlace"; width: parent.width; font: Theme.heading; color: Theme.highlight; shrinks: true }
        Label { id: ofToday; width: parent.width; font: Theme.detail; color: Theme.quiet; wraps: true; maximumLineCount: 2 }
    }
    Column {
        id: comments
        anchors { left: standing.right; leftMargin: Theme.gap; right: parent.right; rightMargin: Theme.margin; top: standing.top }
        spacing: 4

        Label { id: headline; objectName: "ClimbingComment"; width: parent.width; font: Theme.strong; wraps: true; maximumLineCount: 2 }
        Label { id: detail; width: parent.width; font: Theme.detail; color: Theme.quiet; wraps: true; maximumLineCount: 4 }
    }
    Card {
        anchors { left: markers.left; right: markers.right; verticalCenter: markers.top; verticalCenterOffset: 48 }
        height: 8
        radius: 4
        color: Theme.ground
    }
    Item {
        id: markers
        objectName: "ClimbingTrack"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 80; rightMargin: 80; bottomMargin: 4 }
        height: 176
    }
}
