import QtQuick
import Vorlex.Ui

// A settings row that switches something on and off; a tap anywhere on it switches.
SettingsRow {
    id: row

    readonly property Switch toggle: control

    chevron: false
    trailing: Switch { id: control; objectName: row.objectName + "Switch" }
    onClicked: control.isOn = !control.isOn
}
