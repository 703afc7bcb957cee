import QtQuick
import Vorlex.Ui

// A row of the settings: a coloured icon, a title and a way on.
ListRow {
    property alias icon: disc.icon
    property alias tint: disc.color

    width: parent.width
    shortestHeight: 100
    titleWraps: true
    leading: RoundIcon { id: disc; size: 64 }
}
