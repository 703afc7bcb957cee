import QtQuick
import QtQuick.Layouts
import Vorlex.Ui

// A row of Tabs, of which one is on.
Card {
    default property alias tabs: row.data
    // The smallest share of their full text size at which every tab's text fits.
    readonly property real textScale: {
        let smallest = 1;
        for (let i = 0; i < row.children.length; ++i)
            smallest = Math.min(smallest, (row.children[i] as Tab)?.fits ?? 1);
        return smallest;
    }

    implicitHeight: Theme.touchTarget
    radius: Theme.radius
    color: Theme.bar

    data: RowLayout { id: row; anchors.fill: parent; spacing: 0 }
}
