import QtQuick
import Vorlex.Engine
import Vorlex.Ui

// The row that shows the board language and opens the picker.
ListRow {
    id: root

    readonly property LanguageButtonController controller: language

    subtitle: "Board language"
    leading: Picture { implicitWidth: 80; implicitHeight: 80; source: "Art/Flags/flag_" + language.languageIndex }
    onClicked: language.OpenPicker()

    LanguageButtonController { id: language; languageText: root.titleLabel }
}
