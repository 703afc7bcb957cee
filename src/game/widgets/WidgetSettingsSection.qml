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

    SettingsWidgetsController { id: section; headerView: heading; cellBackground: "row"; bottomCellBackground: "lastRow" }

    // Its toggle makes it 120 high, the last one 140; the card in it keeps the settings' rhythm of 100 and a gap.
    component WidgetRow: Item {
        id: row

        required property string feature
        property alias name: line.title
        property alias icon: disc.icon
        property alias tint: disc.color

        width: root.width
        implicitHeight: 120
        height: implicitHeight - 20 + Theme.gap

        WidgetToggle { feature: row.feature }
        ListRow {
            id: line
            objectName: row.feature + "Row"
            width: parent.width
            height: 100
            chevron: false
            leading: RoundIcon { id: disc; size: 64 }
            trailing: Switch { id: onOff; objectName: row.feature + "Switch" }
            onClicked: onOff.isOn = !onOff.isOn
        }
    }

    SectionTitle { id: heading; objectName: "WidgetSettingsTitle"; x: 6; height: 56; verticalAlignment: Text.AlignBottom }
    Item { width: 1; height: Theme.gap; visible: heading.visible }
    WidgetRow { feature: "WidgetWordCount"; name: "FEATURE_WIDGET_WORD_COUNT"; icon: "format_list_numbered"; tint: Theme.second }
    WidgetRow { feature: "WidgetSpeedometer1"; name: "FEATURE_WIDGET_SPEEDOMETER_1"; icon: "speed"; tint: Theme.good }
    WidgetRow { feature: "WidgetEqualizerSpeedometer"; name: "FEATURE_WIDGET_EQUALIZER_SPEEDOMETER"; icon: "equalizer"; tint: Theme.violet }
    WidgetRow { feature: "WidgetGhostScore"; name: "FEATURE_WIDGET_GHOST_SCORE"; icon: "visibility"; tint: Theme.bad }
}
