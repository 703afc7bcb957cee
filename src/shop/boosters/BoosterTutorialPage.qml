import QtQuick
import Vorlex.Engine
import Vorlex.Ui

// One page of a booster tutorial: the booster's picture, its name and what it does.
Item {
    property alias title: heading.text
    property alias text: body.text
    property alias icon: picture.source

    anchors.fill: parent

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: Theme.margin

        Picture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; width: 240; height: 240 }
        Label { id: heading; width: parent.width; font: Theme.strong; centered: true }
        Label { id: body; width: parent.width; font: Theme.body; color: Theme.quiet; centered: true; wraps: true }
    }
}
