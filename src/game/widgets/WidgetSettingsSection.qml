pragma ComponentBehavior: Bound
import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Game

// The settings' widget switches, one row per widget that the player owns. The settings screen takes `controller`, and
// writes the section's title into `titleLabel`.
Column {
    id: root

    readonly property SettingsWidgetsController controller: section
    readonly property LabelBase titleLabel: heading

    spacing: Theme.gap

    SettingsWidgetsController { id: section; headerView: heading; cellBackground: "row"; bottomCellBackground: "lastRow" }

    component WidgetRow: Item {
        id: row

        required property string feature
        property alias name: line.title

        width: root.width
        implicitHeight: 120

        WidgetToggle { feature: row.feature }
        ListRow {
            id: line
            objectName: row.feature + "Row"
            width: parent.width
            height: 120 - Theme.gap
            chevron: false
            trailing: Switch { id: onOff; objectName: row.feature + "Switch" }
        }
    }

    SectionTitle { id: heading; objectName: "WidgetSettingsTitle" }
    WidgetRow { feature: "WidgetWordCount"; name: "FEATURE_WIDGET_WORD_COUNT" }
    WidgetRow { feature: "WidgetSpeedometer1"; name: "FEATURE_WIDGET_SPEEDOMETER_1" }
    WidgetRow { feature: "WidgetEqualizerSpeedometer"; name: "FEATURE_WIDGET_EQUALIZER_SPEEDOMETER" }
    WidgetRow { feature: "WidgetGhostScore"; name: "FEATURE_WIDGET_GHOST_SCORE" }
}
