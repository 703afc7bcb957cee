import QtQuick
import Vorlex.Ui

AppScreen {
    objectName: "LanguagePickerView"
    title: "Language"

    LanguagePickerViewController {
        selectLanguage: heading
        scrollView: list
        scrollViewContent: list.content
        languageTemplate: Component { LanguageRow {} }
    }

    ScrollColumn {
        id: list
        anchors.fill: parent

        SectionTitle { id: heading; x: 8 }
    }
}
