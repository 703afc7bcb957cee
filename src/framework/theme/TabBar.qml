import QtQuick
import QtQuick.Layouts
import Vorlex.Ui

// A row of Tabs, of which one is on.
Rectangle {
    default property alias tabs: row.data

    implicitHeight: Theme.touchTarget
    radius: Theme.radius
    color: Theme.bar

    data: RowLayout { id: row; anchors.fill: parent; spacing: 0 }
}
