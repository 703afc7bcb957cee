import QtQuick
import Vorlex.Engine
import Vorlex.Ui

// A person's round picture, with their level on it when that has a text.
Item {
    id: root

    property int size: 80
    property alias source: portrait.source
    property alias level: badge.text
    readonly property Picture picture: portrait
    readonly property LabelBase levelLabel: badge.label
    readonly property Item levelBadge: badge

    implicitWidth: size
    implicitHeight: size

    Picture { id: portrait; anchors.fill: parent; round: true }
    Badge {
        id: badge
        x: root.width * 0.87 - width / 2
        y: root.height * 0.86 - height / 2
        visible: text !== ""
    }
}
