import QtQuick
import Vorlex.Ui
import Vorlex.Account

// A developer row that steps through values of one device preference; 0 leaves the game's own value.
SettingsRow {
    id: row

    property alias settingKey: preference.settingKey
    property alias values: preference.valueRotateList

    icon: "tune"
    tint: Theme.faint
    chevron: false
    trailing: Label { id: shown; font: Theme.title; color: Theme.highlight }

    SettingsButton { id: preference; valueText: shown }
}
