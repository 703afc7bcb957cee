import QtQuick
import QtQuick.Layouts
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Home
import Vorlex.Shop

AppScreen {
    component Section: SectionTitle {
        x: 6
        height: 48
        verticalAlignment: Text.AlignBottom
    }

    component Channel: Tappable {
        id: channel

        property alias icon: symbol.name
        property alias text: caption.text
        // The share of its full size at which the caption fits inside the tile. The row gives its four tiles the
        // smallest share, so that their captions read at one size.
        readonly property real fits: metrics.width > 0 ? Math.min(1, caption.width / metrics.width) : 1
        property real textScale: fits

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: Theme.rowHeight

        Card { anchors.fill: parent; color: channel.pressed ? Theme.cardPressed : Theme.card }
        Icon { id: symbol; y: 20; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.text }
        Label {
            id: caption
            anchors { left: parent.left; right: parent.right; margins: Theme.gap }
            y: 68
            font: Qt.font({ family: Theme.detail.family, weight: Theme.detail.weight,
                            pixelSize: Math.max(14, Math.floor(Theme.detail.pixelSize * channel.textScale)) })
            color: Theme.quiet
            centered: true
        }
        TextMetrics { id: metrics; font: Theme.detail; text: caption.text }
    }

    objectName: "NewGameView"
    title: "New game"

    NewGameController { id: newGame }

    ScrollColumn {
        anchors.fill: parent

        LanguageButton { width: parent.width; color: Theme.cardMuted }

        Section {
            z: 1
            width: parent.width - x
            text: "NEW_GAME_SECTION_PLAY"

            InfoButton { y: -6; anchors.right: parent.right; message: "NEW_GAME_INFO" }
        }
        ListRow {
            id: random
            objectName: "RandomOpponent"
            width: parent.width
            subtitle: "NEW_GAME_RANDOM_DESCRIPTION"
            chevron: false
            leading: RoundIcon { icon: "shuffle"; color: Theme.action; iconColor: Theme.textOnLight }
            onClicked: {
                randomCell.CellClicked(0.2)
                newGame.GetRandomOpponent()
            }

            RandomOpponentCellController {
                id: randomCell
                title: random.titleLabel
                description: random.subtitleLabel
                titleColor: Theme.text
                descriptionColor: Theme.quiet
                waitingColor: Theme.faint
                background: Theme.card
                highlight: Theme.second
            }
        }
        NewGameChoice {
            title: "NEW_GAME_FRIENDS"
            subtitle: "NEW_GAME_FRIENDS_DESCRIPTION"
            icon: "group"
            tint: Theme.violet
            onClicked: newGame.VorlexFriendsClicked()
        }
        NewGameChoice {
            title: "NEW_GAME_FACEBOOK"
            subtitle: "NEW_GAME_FACEBOOK_DESCRIPTION"
            icon: "public"
            onClicked: newGame.FacebookButtonClicked()
        }
        NewGameChoice {
            title: "NEW_GAME_PREVIOUS"
            subtitle: "NEW_GAME_PREVIOUS_DESCRIPTION"
            icon: "history"
            tint: Theme.bad
            onClicked: newGame.PreviousOpponentsClicked()
        }
        NewGameChoice {
            id: practice
            objectName: "PracticeChoice"
            title: "FEATURE_PRACTICE_MODE"
            subtitle: "NEW_GAME_PRACTICE_DESCRIPTION"
            icon: "fitness_center"
            tint: Theme.good
            onClicked: newGame.PracticeModeClicked()
            trailing: Badge { id: practiceRibbon; textColor: Theme.textOnLight; visible: false }

            FeatureButtonBlocker { feature: "PracticeMode"; button: practice; ribbonImage: practiceRibbon; ribbonText: practiceRibbon.label }
        }

        Section { text: "NEW_GAME_SECTION_INVITE" }
        RowLayout {
            id: channels

            readonly property real textScale: Math.min(share.fits, message.fits, email.fits, twitter.fits)

            width: parent.width
            spacing: Theme.gap

            Channel { id: share; text: "NEW_GAME_SHARE"; icon: "share"; textScale: channels.textScale; onClicked: newGame.SendWhatsAppMessage() }
            Channel { id: message; text: "NEW_GAME_TEXT_MESSAGE"; icon: "sms"; textScale: channels.textScale; onClicked: newGame.SendTextMessage() }
            Channel { id: email; text: "NEW_GAME_EMAIL"; icon: "email"; textScale: channels.textScale; onClicked: newGame.SendEmailMessage() }
            Channel { id: twitter; text: "NEW_GAME_TWITTER"; icon: "alternate_email"; textScale: channels.textScale; onClicked: newGame.TwitterFollowersClicked() }
        }
    }
}
