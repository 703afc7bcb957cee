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

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: Theme.rowHeight

        Card { anchors.fill: parent; color: channel.pressed ? Theme.cardPressed : Theme.card }
        Icon { id: symbol; y: 20; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.text }
        Label { id: caption; y: 68; width: parent.width; font: Theme.detail; color: Theme.quiet; centered: true; shrinks: true }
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
            width: parent.width
            spacing: Theme.gap

            Channel { text: "NEW_GAME_SHARE"; icon: "share"; onClicked: newGame.SendWhatsAppMessage() }
            Channel { text: "NEW_GAME_TEXT_MESSAGE"; icon: "sms"; onClicked: newGame.SendTextMessage() }
            Channel { text: "NEW_GAME_EMAIL"; icon: "email"; onClicked: newGame.SendEmailMessage() }
            Channel { text: "NEW_GAME_TWITTER"; icon: "alternate_email"; onClicked: newGame.TwitterFollowersClicked() }
        }
    }
}
