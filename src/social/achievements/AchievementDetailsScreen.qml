import QtQuick
import QtQuick.Layouts
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Social

// The levels of one kind of achievement that have been unlocked, one page each, with the ways to share them.
ModalScreen {
    objectName: "AchievementDetailsView"
    closesWithBackKey: true

    AchievementDetailsController {
        id: details
        pageTemplate: Component { AchievementPage {} }
        mainDescription: heading
        icon: firstIcon
        title: firstTitle
        description: firstDescription
        scrollContent: pager.content
        scrollRect: pager
        pageIndicators: dots.controller
        snapper: pager.snapper
    }

    ColumnLayout {
        anchors { fill: parent; topMargin: 80; bottomMargin: 150 }
        spacing: Theme.margin

        Label { id: heading; Layout.fillWidth: true; Layout.margins: Theme.margin; font: Theme.title; color: Theme.highlight; centered: true; wraps: true }
        Pager {
            id: pager
            objectName: "AchievementPages"
            Layout.fillWidth: true
            // Takes what the buttons leave, down to the room of a description of three lines, so that the buttons
            // stay clear of a banner at the foot.
            Layout.fillHeight: true
            Layout.minimumHeight: 500
            Layout.preferredHeight: 540

            // The first unlocked level; the others are built after it.
            Item {
                objectName: "Page_0"
                width: pager.width
                height: pager.height

                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 300
                    height: 300
                    Picture { id: firstIcon; anchors.fill: parent }
                }
                Label { id: firstTitle; objectName: "AchievementTitle"; y: 320; width: parent.width; font: Theme.heading; centered: true; shrinks: true }
                Label {
                    id: firstDescription
                    y: 380
                    anchors { left: parent.left; right: parent.right; margins: 2 * Theme.margin }
                    font: Theme.body
                    color: Theme.quiet
                    centered: true
                    wraps: true
                }
            }
        }
        PageDots { id: dots; Layout.fillWidth: true }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            spacing: Theme.gap

            Button { Layout.fillWidth: true; icon: "share"; text: "ACHIEVEMENT_SHARE_BUTTON"; onClicked: details.ShareOnFacebook() }
            Button {
                Layout.fillWidth: true
                icon: "send"
                text: "ACHIEVEMENT_TWEET_BUTTON"
                onClicked: details.ShareOnTwitter()

                TwitterActivator {}
            }
        }
        Button {
            objectName: "AchievementClose"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            kind: Button.Primary
            text: "Close"
            onClicked: details.CloseAchievementsDetails()
        }
    }
}
