import QtQuick
import QtQuick.Layouts
import Vorlex.Engine
import Vorlex.Ui

// What a list shows when there is nothing in it.
ColumnLayout {
    property alias icon: symbol.name
    property alias text: message.text
    readonly property LabelBase label: message

    width: 440
    spacing: Theme.gap

    Icon { id: symbol; Layout.alignment: Qt.AlignHCenter; size: Theme.largeIcon; color: Theme.cardPressed }
    Label { id: message; Layout.fillWidth: true; color: Theme.quiet; centered: true; wraps: true }
}
