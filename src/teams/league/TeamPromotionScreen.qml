import QtQuick
import QtQuick.Layouts
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Teams

// The team's new division after a league week.
ModalScreen {
    objectName: "TeamPromoteDemotePopup"
    seeThrough: true
    keepInHistory: false

    TeamPromoteDemotePopup {
        id: popup
        leagueBackgroundGradient: band
        leagueLogoImage: logo
        leagueTrophyImage: trophy
        titleText: title
        returnText: subtitle
        motivationText: blurb
        congratulationText: congratulation
        leagueBackgroundRawImage: backdrop
    }

    Sheet {
        anchors.centerIn: parent

        Rectangle {
            id: band

            property color topColor: Theme.card
            property color bottomColor: Theme.cardMuted

            Layout.fillWidth: true
            implicitHeight: 180
            radius: Theme.radius
            gradient: Gradient {
                GradientStop { position: 0; color: band.topColor }
                GradientStop { position: 1; color: band.bottomColor }
            }

            // A field of stars that drifts sideways behind the new division.
            TiledPicture {
                id: backdrop
                objectName: "PromotionBackdrop"
                anchors { fill: parent; topMargin: Theme.radius / 2; bottomMargin: Theme.radius / 2 }
                source: "Art/Divisions/backdrop"
                uvWidth: 5
                uvHeight: height / (width / uvWidth)
                opacity: 0.16
            }
            Row {
                anchors.centerIn: parent
                spacing: Theme.margin

                Picture { id: logo; width: 120; height: 120 }
                Picture { id: trophy; width: 120; height: 120 }
            }
        }
        PopupTitle { id: congratulation }
        Label { id: title; objectName: "NewDivision"; Layout.fillWidth: true; font: Theme.heading; color: Theme.highlight; centered: true }
        PopupText { id: subtitle }
        PopupText { id: blurb }
        Button { Layout.fillWidth: true; kind: Button.Primary; text: "OK"; onClicked: popup.CloseDialog() }
    }
}
