import QtQuick
import QtQuick.Layouts
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Shop
import Vorlex.Teams

AppScreen {
    id: root

    // A place or a score of the player's, counted up when the screen shows. A caption that does not fit goes on to a
    // second line, and the figures of a row stay on one line at its foot.
    component Standing: Item {
        property alias caption: heading.text
        property alias value: figure
        property alias figureName: figure.objectName

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        implicitHeight: heading.implicitHeight + 2 + figure.implicitHeight

        SectionTitle { id: heading; width: parent.width; wraps: true }
        Label { id: figure; anchors.bottom: parent.bottom; font: Theme.heading; color: Theme.highlight; AnimateLabel {} }
    }

    component Point: Row {
        property alias icon: symbol.icon
        property alias text: line.text
        width: parent?.width ?? 0
        spacing: 20

        RoundIcon { id: symbol; size: 64 }
        Label { id: line; width: parent.width - 84; anchors.verticalCenter: parent.verticalCenter; wraps: true }
    }
    // One of the seven days of the week, on the slider.
    component Day: Label { width: (parent?.width ?? 0) / 7; height: parent?.height ?? 0; font: Theme.strong; centered: true }

    objectName: "TournamentOverviewView"
    title: "TOURNAMENT_MENU_CELL_TITLE"

    TournamentOverviewController {
        id: overview
        username: playerName
        avatar: face.userImage
        level: face.levelLabel
        placeDaily: todayPlace.value
        scoreDaily: todayScore.value
        placeTotal: weekPlace.value
        scoreTotal: weekScore.value
        time: countdown
        orangeFillArea: fill
        dayLabels: days
        handle: knob
        tableViewController: strip.controller
        timeBoosterABButton: timeBooster.controller
        extraBoosterABButton: extraBooster.controller
        boosterPopup: boosterPopup.controller
        topWelcome: welcome
        tournamentIntro: intro
        topStats: stats
        chart: leaderboard
        dayIndicator: week
    }

    // Scrolls where the captions take two lines and the week no longer fits above the button.
    ScrollColumn {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top }
        above: play

        Card {
            id: welcome
            width: parent.width
            height: greeting.implicitHeight + 2 * Theme.margin

            Column {
                id: greeting
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
                spacing: Theme.gap

                RoundIcon { anchors.horizontalCenter: parent.horizontalCenter; size: 112; color: Theme.action; icon: "emoji_events"; iconColor: Theme.textOnLight }
                Label { width: parent.width; text: "TOURNAMENT_WELCOME_TITLE"; font: Theme.title; centered: true; wraps: true }
                Label { width: parent.width; text: "TOURNAMENT_WELCOME_TEXT"; color: Theme.quiet; centered: true; wraps: true }
            }
        }

        // As high as the name and the two rows of standings below it, with a gap between them.
        Card {
            id: stats
            width: parent.width
            height: standings.y + standings.height + Theme.margin

            UserPicture { id: face; x: Theme.margin; y: Theme.margin; size: 64 }
            Label { id: playerName; anchors { left: face.right; leftMargin: 20; right: parent.right; rightMargin: Theme.margin; top: parent.top; topMargin: Theme.margin } font: Theme.title }
            GridLayout {
                id: standings
                anchors { left: playerName.left; right: parent.right; top: playerName.bottom; rightMargin: Theme.margin; topMargin: 10 }
                columns: 2
                rowSpacing: Theme.gap
                columnSpacing: Theme.margin

                Standing { id: todayPlace; figureName: "PlaceToday"; caption: "TOURNAMENT_PLACE_TODAY" }
                Standing { id: todayScore; figureName: "ScoreToday"; caption: "TOURNAMENT_SCORE_TODAY" }
                Standing { id: weekPlace; figureName: "PlaceThisWeek"; caption: "TOURNAMENT_PLACE_WEEK" }
                Standing { id: weekScore; figureName: "ScoreThisWeek"; caption: "TOURNAMENT_SCORE_WEEK" }
            }
        }

        // In both modes, so that a new player can take one into the first round too. Its popup opens below it.
        Row {
            id: boosters
            width: parent.width
            spacing: Theme.gap

            BoosterButton {
                id: timeBooster
                objectName: "TimeBooster"
                width: (parent.width - parent.spacing) / 2
                height: 180
                boosterName: "TournamentBoostExtraTime"
                popup: boosterPopup.controller
                title: "FEATURE_TOURNAMENT_BOOST_EXTRA_TIME"
                icon: "Art/Features/extra_time"
            }
            BoosterButton {
                id: extraBooster
                objectName: "ExtraBooster"
                width: (parent.width - parent.spacing) / 2
                height: 180
                boosterName: "TournamentBoostExtraBonus"
                popup: boosterPopup.controller
                title: "FEATURE_TOURNAMENT_BOOST_EXTRA_BONUS"
                icon: "Art/Features/extra_bonus"
                rotate: true
            }
        }

        Column {
            id: intro
            width: parent.width
            spacing: Theme.gap

            Point { icon: "timer"; text: "TOURNAMENT_INTRO_ROUND" }
            Point { icon: "today"; text: "TOURNAMENT_INTRO_DAY" }
            Point { icon: "paid"; text: "TOURNAMENT_INTRO_PRIZE" }
        }
        Column {
            id: leaderboard
            width: parent.width
            spacing: Theme.edge

            SectionTitle { x: 8; text: "TOURNAMENT_TODAYS_LEADERBOARD" }
            TournamentStrip { id: strip; width: parent.width }
        }

        Item {
            id: week
            width: parent.width
            height: countdown.y + countdown.height

            SectionTitle { x: 8; text: "TOURNAMENT_DAY_OF_WEEK" }
            Card {
                id: track
                y: 40
                width: parent.width
                height: 56
                radius: height / 2
                color: Theme.cardMuted

                // Reaches past the current day's middle by half its height, so that its round end holds the day.
                Item { id: fill; height: parent.height }
                Card { width: fill.width + height / 2; height: parent.height; radius: height / 2; color: Theme.action; visible: fill.width > 0 }
                Row {
                    id: days
                    anchors.fill: parent

                    Day { text: "1" }
                    Day { text: "2" }
                    Day { text: "3" }
                    Day { text: "4" }
                    Day { text: "5" }
                    Day { text: "6" }
                    Day { text: "7" }
                }
                Card {
                    id: knob
                    anchors.verticalCenter: parent.verticalCenter
                    width: 52
                    height: 52
                    radius: 26
                    color: "transparent"
                    borderWidth: 4
                    borderColor: Theme.highlight
                }
            }
            Label { id: countdown; objectName: "Countdown"; anchors.top: track.bottom; anchors.topMargin: 8; font: Theme.detailStrong; color: Theme.quiet }
        }
    }

    Button {
        id: play
        objectName: "PlayTournament"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        kind: Button.Primary
        text: "Play"
        onClicked: overview.Play()
    }

    // Below the booster buttons, over the introduction or the leaderboard.
    BoosterPopup { id: boosterPopup; panelY: content.y + content.content.y - content.contentY + boosters.y + boosters.height + 36 }
}
