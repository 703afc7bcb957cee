import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Teams

// One participant on the climbing track, centred on its place: picture in a ring, name and today's best.
Item {
    width: 120
    height: 176

    TournamentClimbingIcon {
        username: nameText
        score: points
        avatar: face.userImage
        circleBackgroundFrame: disc
        circleFrame: rim
        opponentCircleBackgroundSprite: "Art/Icons/marker_disc_opponent"
        playerCircleBackgroundSprite: "Art/Icons/marker_disc_player"
        ghostCircleBackgroundSprite: "Art/Icons/marker_disc_ghost"
        opponentCircleSprite: "Art/Icons/marker_ring_opponent"
        playerCircleSprite: "Art/Icons/marker_ring_player"
        ghostCircleSprite: "Art/Icons/marker_ring_ghost"
        leaderSprite: "Art/Divisions/trophy_4"
    }

    Picture { id: disc; anchors.horizontalCenter: parent.horizontalCenter; width: 96; height: 96 }
    UserPicture { id: face; anchors.centerIn: disc; size: 78 }
    Picture { id: rim; anchors.fill: disc }
    // Narrower than the markers' closest spacing, so that neighbouring names keep apart.
    Label { id: nameText; objectName: "MarkerName"; anchors { top: disc.bottom; topMargin: 6; horizontalCenter: parent.horizontalCenter } width: parent.width - Theme.gap; font: Theme.detailStrong; centered: true; shrinks: true }
    Label { id: points; objectName: "MarkerScore"; anchors.top: nameText.bottom; width: parent.width; font: Theme.detailStrong; color: Theme.highlight; centered: true }
}
