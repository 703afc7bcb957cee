import QtQuick
import Vorlex.Engine
import Vorlex.Ui

ListRow {
    id: root

    width: parent ? parent.width : 0
    height: 96
    chevron: false
    leading: Picture { id: picture; implicitWidth: 60; implicitHeight: 60 }
    trailing: ToggleBase {
        id: mark

        // The whole row takes the tap.
        enabled: false
        implicitWidth: Theme.icon
        implicitHeight: Theme.icon

        Icon { name: mark.isOn ? "check_circle" : "radio_button_unchecked"; color: mark.isOn ? Theme.highlight : Theme.faint }
    }

    LanguageCell { name: root.titleLabel; flag: picture; toggle: mark }
}
