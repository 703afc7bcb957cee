import QtQuick
import Vorlex.Ui
import Vorlex.Account

AppScreen {
    objectName: "SettingsNotificationView"
    title: "Notifications"

    SettingsNotificationController {
        notificationsToggle: enabled.toggle
        notificationsVibrateToggle: vibrate.toggle
        notificationsSoundToggle: sound.toggle
    }

    ScrollColumn {
        anchors.fill: parent

        SectionTitle { x: 6; height: 56; verticalAlignment: Text.AlignBottom; text: "NOTIFICATIONS_SECTION" }
        SwitchRow {
            id: enabled
            objectName: "Notifications"
            title: "Notifications"
            subtitle: "NOTIFICATIONS_DESCRIPTION"
            icon: "notifications"
            tint: Theme.violet
        }
        SwitchRow {
            id: vibrate
            objectName: "Vibration"
            title: "Vibration"
            subtitle: "SETTING_OF_THIS_DEVICE"
            icon: "vibration"
            tint: Theme.second
        }
        SwitchRow {
            id: sound
            objectName: "PushSound"
            title: "Sound"
            subtitle: "SETTING_OF_THIS_DEVICE"
            icon: "volume_up"
            tint: Theme.good
        }
    }
}
