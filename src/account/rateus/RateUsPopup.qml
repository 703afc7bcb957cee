pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Account

ModalScreen {
    // A star of the chosen rating; its first child is the filled mark.
    component Highlight: Item {
        id: star

        property color color: Theme.highlight

        width: 88
        height: 88

        Icon { anchors.centerIn: parent; name: "star"; size: 80; color: star.color }
    }

    objectName: "RateUsPopup"
    seeThrough: true
    keepInHistory: false

    RateUsController {
        id: rating
        starsRoot: stars
        starsActiveRoot: active
        stars: [first, second, third, fourth, fifth]
        rateUs: prompt
        maybeLater: later
        giveFeedback: feedbackButton
        review: reviewButton
        feedback: feedbackPanel
        feedbackInput: feedbackText
        thankYou: thanks
    }

    Sheet {
        anchors.centerIn: parent

        IconButton { Layout.alignment: Qt.AlignRight; Layout.topMargin: -24; icon: "close"; onClicked: rating.OnCloseClicked() }
        PopupTitle { text: "Enjoying Vorlex?" }
        PopupText { id: prompt; text: "RATE_US_PROMPT" }
        Item {
            Layout.fillWidth: true
            implicitHeight: 96

            Row {
                id: stars
                anchors.centerIn: parent
                spacing: 8

                Repeater {
                    model: 5

                    Tappable {
                        required property int index

                        objectName: "Star " + (index + 1)
                        width: 88
                        height: 88
                        onClicked: rating.OnStarsClicked(index + 1)

                        Icon { anchors.centerIn: parent; name: "star_border"; size: 80; color: Theme.quiet }
                    }
                }
            }
            Row {
                id: active
                anchors.centerIn: parent
                spacing: 8

                Highlight { id: first }
                Highlight { id: second }
                Highlight { id: third }
                Highlight { id: fourth }
                Highlight { id: fifth }
            }
        }
        Button { id: reviewButton; Layout.fillWidth: true; kind: Button.Primary; text: "Rate us in the store"; onClicked: rating.OnSubmitReviewClicked() }
        Button { id: feedbackButton; objectName: "GiveFeedback"; Layout.fillWidth: true; kind: Button.Primary; text: "Tell us what to improve"; onClicked: rating.OnGiveFeedbackClicked() }
        Button { id: later; Layout.fillWidth: true; kind: Button.Quiet; text: "Maybe later"; onClicked: rating.OnLaterClicked() }
        ColumnLayout {
            id: feedbackPanel
            Layout.fillWidth: true
            spacing: Theme.gap

            PopupText { text: "RATE_US_FEEDBACK_PROMPT" }
            Field { id: feedbackText; objectName: "FeedbackText"; Layout.fillWidth: true; icon: "edit"; placeholder: "Your feedback" }
            Button { objectName: "SubmitFeedback"; Layout.fillWidth: true; kind: Button.Primary; text: "Send"; onClicked: rating.OnSubmitClicked() }
        }
        ColumnLayout {
            id: thanks
            objectName: "RateUsThanks"
            Layout.fillWidth: true
            spacing: Theme.gap

            PopupText { text: "Thank you!" }
            Button { Layout.fillWidth: true; text: "Done"; onClicked: rating.OnDoneClicked() }
        }
    }
}
