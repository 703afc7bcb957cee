import QtQuick
import QtQuick.Layouts
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Teams

// The end of a team game: a victory with the split of its winnings, or a defeat or a draw.
ModalScreen {
    objectName: "TeamGameWonPopup"
    seeThrough: true
    keepInHistory: false

    TeamGameWonPopup {
        id: popup
        winPopup: victory
        defeatPopup: defeat
        drawPopup: draw
        splittingWinningsText: splitting
        claimedAmountText: claimed
        chipsAmountGained: claimed
        particlesTarget: target
        claimedParticles: claimedBurst
        chipParticlesUser: playerCard.burst
        chipParticlesTeam: teamCard.burst
        userImage: face.userImage
        teamname: teamName
        teamIcon: shirt
        teamEarningAmount: teamCard.share
        userEarningAmount: playerCard.share
        totalEarningAmount: total
        claimButton: claim
        claimButtonText: claim.label
        defeatText: defeat.body
        drawText: draw.body
    }

    // One side of the split: who takes it, over a share that counts up and sends chips flying.
    component ShareCard: Card {
        default property alias who: who.data
        property alias shareName: share.objectName
        property alias chipTemplate: burst.particleTemplate
        readonly property alias share: share
        readonly property alias burst: burst

        Layout.fillWidth: true
        implicitHeight: 210
        color: Theme.groundDeep

        data: [
            Column {
                anchors.centerIn: parent
                spacing: 4

                Column { id: who; anchors.horizontalCenter: parent.horizontalCenter; spacing: 4 }
                Label { id: share; anchors.horizontalCenter: parent.horizontalCenter; font: Theme.title; color: Theme.highlight; text: "0"; AnimateLabel {} }
            },
            Item { anchors.centerIn: parent; ParticleBurst { id: burst; count: 14; speed: 700 } }
        ]
    }

    // A defeat or a draw: its title and text, closed by the cross or by OK.
    component OutcomeSheet: Sheet {
        id: sheet
        property alias closeName: close.objectName
        property alias title: heading.text
        readonly property alias body: body
        signal closing()

        anchors.centerIn: parent
        visible: false

        IconButton { id: close; Layout.alignment: Qt.AlignRight; Layout.topMargin: -24; icon: "close"; onClicked: sheet.closing() }
        PopupTitle { id: heading }
        PopupText { id: body }
        Button { Layout.fillWidth: true; text: "OK"; onClicked: sheet.closing() }
    }

    // A chip as it flies off a share.
    Component {
        id: chip

        Icon { name: "toll"; size: 34; color: Theme.highlight }
    }

    Sheet {
        id: victory
        anchors.centerIn: parent
        visible: false

        IconButton { Layout.alignment: Qt.AlignRight; Layout.topMargin: -24; objectName: "CloseWin"; icon: "close"; onClicked: popup.Close() }
        PopupTitle { text: "TEAM_GAME_WON_POPUP_TITLE" }
        Label { id: total; objectName: "WinningsTotal"; Layout.alignment: Qt.AlignHCenter; font: Theme.display; color: Theme.highlight; text: "0"; AnimateLabel {} }
        Label { id: splitting; Layout.alignment: Qt.AlignHCenter; font: Theme.caption; color: Theme.quiet; text: "TEAM_GAME_WON_POPUP_SPLITTING" }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            ShareCard {
                id: teamCard
                shareName: "TeamShare"
                chipTemplate: chip

                Picture { id: shirt; anchors.horizontalCenter: parent.horizontalCenter; width: 88; height: 88 }
                Label { id: teamName; anchors.horizontalCenter: parent.horizontalCenter; width: 200; font: Theme.detailStrong; centered: true; shrinks: true }
            }
            ShareCard {
                id: playerCard
                shareName: "PlayerShare"
                chipTemplate: chip

                UserPicture { id: face; anchors.horizontalCenter: parent.horizontalCenter; size: 88 }
                Label { anchors.horizontalCenter: parent.horizontalCenter; font: Theme.detailStrong; text: "TEAM_GAME_WON_POPUP_YOU" }
            }
        }
        Item {
            id: target
            Layout.fillWidth: true
            implicitHeight: claim.height

            Button { id: claim; objectName: "ClaimWinnings"; width: parent.width; kind: Button.Primary; visible: false; onClicked: popup.ClaimPressed() }
            Label { id: claimed; objectName: "ClaimedAmount"; anchors.centerIn: parent; font: Theme.figure; color: Theme.highlight; visible: false }
            Item { objectName: "ClaimedBurst"; anchors.centerIn: parent; ParticleBurst { id: claimedBurst; count: 24; particleTemplate: chip } }
        }
    }

    OutcomeSheet { id: defeat; closeName: "CloseDefeat"; title: "TEAM_GAME_DEFEAT_POPUP_TITLE"; onClosing: popup.Close() }
    OutcomeSheet { id: draw; closeName: "CloseDraw"; title: "TEAM_GAME_DRAW_POPUP_TITLE"; onClosing: popup.Close() }
}
