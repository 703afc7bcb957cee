import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Teams

// The end of a league week: the podium and table, then the members' coins and the claim.
ModalScreen {
    objectName: "TeamRewardPopup"
    keepInHistory: false

    TeamRewardPopup {
        id: popup
        leagueBackgroundGradient: band
        leagueLogoImage: logo
        leagueTrophyImage: trophy
        glowBackground: glow
        transitionAnimation: transition
        coinParticles: coinBurst
        teamTable: ranking
        memberTable: members
        closeDialogButton: close
        earningAmount: coins
        claimButton: claim
        claimButtonText: claim.label
        teamRowTemplate: Component { LeagueRow {} }
        memberRowTemplate: Component { MemberRow {} }
        separatorTemplate: Component { LeagueSeparator {} }
        scrollContent: table.content
        memberScrollContent: memberList.content
        podiumCells: [first.controller, second.controller, third.controller]
        teamIcon: shirt
        teamNameText: teamName
        teamPlacementText: place
        teamCountText: count
        teamChipCount: points
    }

    // The table and the claim keep to the width of a screen; the band spans the canvas.
    Item {
        id: page
        anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width, Theme.maxScreenWidth)
    }

    // From the final table of teams to the members, their coins and the claim.
    AnimationPlayer {
        id: transition

        Clip {
            name: "TransitionToTeamClaim"
            ClipTrack { target: ranking; property: "offsetX"; times: [0, 0.45]; values: [0, -720]; easing: Easing.InCubic }
            ClipTrack { target: ranking; property: "opacity"; times: [0, 0.4]; values: [1, 0] }
            ClipTrack { target: members; property: "offsetX"; times: [0, 0.2, 0.7]; values: [720, 720, 0]; easing: Easing.OutCubic }
            ClipTrack { target: members; property: "opacity"; times: [0, 0.2, 0.55]; values: [0, 0, 1] }
            ClipTrack { target: own; property: "scale"; times: [0, 0.25, 0.6]; values: [1, 1.05, 1]; easing: Easing.InOutQuad }
        }
    }

    Rectangle {
        id: band

        property color topColor: Theme.card
        property color bottomColor: Theme.ground

        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 330
        gradient: Gradient {
            GradientStop { position: 0; color: band.topColor }
            GradientStop { position: 1; color: band.bottomColor }
        }

        Rectangle {
            id: glow
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
            width: 300
            height: 300
            radius: 150
            color: "transparent"
        }
        Picture { id: logo; x: Theme.margin; y: Theme.margin; width: 72; height: 72 }
        Picture { id: trophy; anchors { right: parent.right; top: parent.top; margins: Theme.margin } width: 72; height: 72 }
        IconButton { id: close; objectName: "CloseReward"; anchors { right: trophy.left; top: parent.top; margins: Theme.gap } icon: "close"; onClicked: popup.CloseDialog() }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gap

            PodiumPlace { id: second; place: 2 }
            PodiumPlace { id: first; place: 1 }
            PodiumPlace { id: third; place: 3 }
        }
    }

    Card {
        id: own
        anchors { left: page.left; right: page.right; top: band.bottom; margins: Theme.margin; topMargin: Theme.gap }
        height: 96
        color: Theme.groundDeep

        Picture { id: shirt; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; width: 64; height: 64 }
        Label { id: teamName; anchors { left: shirt.right; leftMargin: Theme.gap; right: standing.left; verticalCenter: parent.verticalCenter } font: Theme.strong; shrinks: true }
        Row {
            id: standing
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            spacing: Theme.gap

            Label { id: points; font: Theme.strong; color: Theme.highlight }
            Label { id: place; objectName: "RewardPlace"; font: Theme.title }
            Label { id: count; font: Theme.strong; color: Theme.quiet }
        }
    }

    Item {
        id: ranking
        anchors { left: page.left; right: page.right; top: own.bottom; bottom: parent.bottom; margins: Theme.margin; topMargin: Theme.gap; bottomMargin: Theme.margin + Theme.bannerHeight }

        ScrollColumn { id: table; anchors { left: parent.left; right: parent.right; top: parent.top } above: next; spacing: Theme.edge }
        Button { id: next; objectName: "RewardContinue"; anchors.bottom: parent.bottom; width: parent.width; kind: Button.Primary; text: "TUTORIAL_BUTTON_CONTINUE"; onClicked: popup.ContinueFromTeamRanking() }
    }

    Item {
        id: members
        anchors { left: page.left; right: page.right; top: own.bottom; bottom: parent.bottom; margins: Theme.margin; topMargin: Theme.gap; bottomMargin: Theme.margin + Theme.bannerHeight }
        visible: false

        ScrollColumn { id: memberList; anchors { left: parent.left; right: parent.right; top: parent.top } above: claimArea; spacing: Theme.edge }
        Column {
            id: claimArea
            anchors.bottom: parent.bottom
            width: parent.width
            spacing: Theme.gap

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                Rectangle { width: 48; height: 48; radius: 24; color: Theme.highlight; anchors.verticalCenter: parent.verticalCenter }
                Label { id: coins; objectName: "RewardCoins"; font: Theme.display; color: Theme.highlight; text: "0"; AnimateLabel {} }
            }
            Button { id: claim; objectName: "ClaimLeagueReward"; width: parent.width; kind: Button.Primary; onClicked: popup.ClaimPressed() }
        }
        // The coins fly up from the coin beside the amount.
        Item {
            objectName: "RewardCoinBurst"
            x: claimArea.x + claimArea.width / 2
            y: claimArea.y + 24

            ParticleBurst {
                id: coinBurst
                count: 28
                particleTemplate: Component { Picture { width: 40; height: 40; source: "Art/Icons/coin" } }
            }
        }
    }
}
