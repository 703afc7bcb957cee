import QtQuick
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Game
import Vorlex.HelpCenter

AppScreen {
    component Section: SectionTitle {
        x: 6
        height: 56
        verticalAlignment: Text.AlignBottom
    }

    objectName: "SettingsView"
    title: "Settings"

    SettingsMobileController {
        id: settings
        accountSettings: account.subtitleLabel
        titleSettings: settingsTitle
        titleSocial: socialTitle
        titleWidgets: widgets.titleLabel
        widgetsSection: widgets
        titleHelp: helpTitle
        facebookToggle: social.toggle
        soundToggle: sound.toggle
        notificationSettingsButton: notifications
        developerHolder: developer
    }

    ScrollColumn {
        anchors.fill: parent

        Section { id: settingsTitle }
        SettingsRow {
            id: account
            objectName: "AccountSettings"
            title: "Account settings"
            icon: "person"
            tint: Theme.action
            onClicked: settings.onClickAccountSettings()
        }
        SettingsRow {
            id: notifications
            objectName: "NotificationSettings"
            title: "Notifications"
            icon: "notifications"
            tint: Theme.violet
            onClicked: settings.onClickNotificationsSettings()
        }
        SettingsRow {
            title: "Blocked users"
            icon: "block"
            tint: Theme.bad
            onClicked: settings.onClickBlockedUsers()
        }
        SwitchRow {
            id: sound
            objectName: "Sound"
            title: "Sound"
            subtitle: "SETTING_OF_THIS_DEVICE"
            icon: "volume_up"
            tint: Theme.good
        }

        Section { id: socialTitle }
        SwitchRow { id: social; objectName: "SocialNetwork"; title: "Facebook"; icon: "public" }
        SettingsRow { title: "Like us on Facebook"; icon: "thumb_up"; onClicked: settings.onClickLikeUsOnFacebook() }
        SettingsRow {
            title: "Follow us on Twitter"
            icon: "alternate_email"
            tint: Theme.secondEdge
            onClicked: settings.onClickFollowUsOnTwitter()
        }

        WidgetSettingsSection { id: widgets; width: parent.width }

        Section { id: helpTitle }
        SettingsRow {
            objectName: "HowToPlay"
            title: "How to play"
            icon: "school"
            tint: Theme.good
            onClicked: settings.onClickTutorial()
        }
        SettingsRow {
            title: "Levels, coins and ink"
            icon: "water_drop"
            tint: Theme.ink
            onClicked: settings.onClickLevelCoinsAndInk()
        }
        SettingsRow {
            objectName: "HelpCenter"
            title: "Help center"
            icon: "help"
            tint: Theme.second
            onClicked: settings.onClickHelpCenter()

            VorlexQorCenter {}
        }
        SettingsRow {
            objectName: "Support"
            title: "Contact support"
            icon: "mail"
            tint: Theme.violet
            onClicked: settings.onClickSupport()
        }
        SettingsRow {
            objectName: "GiveUsRating"
            title: "Give us a rating"
            icon: "star"
            tint: Theme.action
            onClicked: settings.onClickGiveUsRating()
        }
        SettingsRow {
            objectName: "SendVorlexToYourFriends"
            title: "Send Vorlex to your friends"
            icon: "share"
            tint: Theme.good
            onClicked: settings.onClickSendVorlexToYourFriends()
        }
        SettingsRow {
            objectName: "About"
            title: "About Vorlex"
            icon: "info"
            tint: Theme.secondEdge
            onClicked: settings.onClickAbout()
        }

        Column {
            id: developer
            objectName: "DeveloperSettings"
            width: parent.width
            spacing: Theme.gap

            Section { text: "DEVELOPER" }
            SettingsRow { title: "Show the level-up screen"; icon: "trending_up"; onClicked: settings.onClickShowLevelupView() }
            SettingsRow { title: "Frame-rate meter"; icon: "speed"; onClicked: settings.onClickHideFpsMeter() }
            SettingsRow { title: "Send a test crash report"; icon: "bug_report"; tint: Theme.bad; onClicked: settings.onClickCastException() }
            SettingsRow { title: "Half resolution"; icon: "aspect_ratio"; onClicked: settings.HalfResolutionDeveloperTool() }
            DeveloperValueRow { title: "Round length (s)"; settingKey: "developmentGameTime"; values: [0, 10, 30, 60] }
            DeveloperValueRow { title: "Experience multiplier"; settingKey: "developmentScoreMultiplier"; values: [1, 2, 10] }
        }
    }
}
