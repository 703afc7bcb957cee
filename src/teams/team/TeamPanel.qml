import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Teams

// A team's shirt, name and description, its league standing and its six member slots.
Item {
    id: root

    property bool inPopup: false
    readonly property TeamInfoController controller: panel

    implicitHeight: header.height + Theme.gap + grid.height

    TeamInfoController {
        id: panel
        teamName: name
        teamDescription: about
        teamWinsLosses: root.inPopup ? null : record
        placeTextObject: place
        currentPlace: position
        totalPlace: teamCount
        day: root.inPopup ? null : leagueDay
        teamChips: points
        teamAvatar: shirt
        divisionBackgroundGradient: band
        teamInfoPopup: root.inPopup
        spinningLoader: busy
        members: [first.controller, second.controller, third.controller, fourth.controller, fifth.controller, sixth.controller]
    }

    Rectangle {
        id: band
        objectName: "TeamHeader"

        property color topColor: Theme.card
        property color bottomColor: Theme.cardMuted

        width: parent.width
        height: 200
        radius: Theme.radius
        gradient: Gradient {
            GradientStop { position: 0; color: band.topColor }
            GradientStop { position: 1; color: band.bottomColor }
        }

        Picture { id: shirt; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; width: 132; height: 132 }
        Column {
            anchors { left: shirt.right; leftMargin: Theme.margin; right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            spacing: 4

            Label { id: name; objectName: "TeamName"; width: parent.width; font: Theme.heading; shrinks: true }
            Label { id: about; width: parent.width; font: Theme.detail; color: Theme.text; wraps: true; maximumLineCount: 2; visible: text !== "" }
            // The league's day goes at the end of the standing's line, so that a description of two lines still
            // leaves the record inside the band.
            Item {
                width: parent.width
                height: standing.height

                Row {
                    id: standing
                    spacing: Theme.gap

                    Label { id: points; objectName: "TeamPoints"; font: Theme.title; color: Theme.highlight }
                    Row {
                        id: place
                        anchors.bottom: points.bottom
                        anchors.bottomMargin: 4
                        Label { text: "#"; font: Theme.strong; color: Theme.text; visible: position.visible }
                        Label { id: position; objectName: "TeamPlace"; font: Theme.strong }
                        Label { id: teamCount; font: Theme.strong; color: Theme.quiet }
                    }
                }
                Label {
                    id: leagueDay
                    objectName: "LeagueDay"
                    anchors.right: parent.right
                    y: points.baselineOffset - baselineOffset
                    width: Math.min(implicitWidth, parent.width - standing.width - Theme.gap)
                    font: Theme.detail
                    color: Theme.text
                    visible: !root.inPopup && text !== ""
                }
            }
            Label { id: record; width: parent.width; font: Theme.detailStrong; color: Theme.text; visible: !root.inPopup }
        }
        Spinner { id: busy; objectName: "TeamPanelSpinner"; anchors { right: parent.right; top: parent.top; margins: Theme.gap } size: Theme.icon; visible: false }
    }

    Item { id: header; width: parent.width; height: band.height }
    Grid {
        id: grid
        anchors.top: header.bottom
        anchors.topMargin: Theme.gap
        width: parent.width
        columns: 3
        spacing: Theme.gap

        readonly property real cellWidth: (width - 2 * spacing) / 3

        TeamMemberSlot { id: first; objectName: "MemberSlot0"; width: grid.cellWidth; memberColor: root.inPopup ? Theme.groundDeep : Theme.card }
        TeamMemberSlot { id: second; objectName: "MemberSlot1"; width: grid.cellWidth; memberColor: root.inPopup ? Theme.groundDeep : Theme.card }
        TeamMemberSlot { id: third; objectName: "MemberSlot2"; width: grid.cellWidth; memberColor: root.inPopup ? Theme.groundDeep : Theme.card }
        TeamMemberSlot { id: fourth; objectName: "MemberSlot3"; width: grid.cellWidth; memberColor: root.inPopup ? Theme.groundDeep : Theme.card }
        TeamMemberSlot { id: fifth; objectName: "MemberSlot4"; width: grid.cellWidth; memberColor: root.inPopup ? Theme.groundDeep : Theme.card }
        TeamMemberSlot { id: sixth; objectName: "MemberSlot5"; width: grid.cellWidth; memberColor: root.inPopup ? Theme.groundDeep : Theme.card }
    }
}
