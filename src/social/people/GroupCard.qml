import QtQuick
import Vorlex.Ui

// The part of a group's card behind one row: rounded at the ends of the group only.
Item {
    property bool roundTop: false
    property bool roundBottom: false
    property bool pressed: false
    readonly property color color: pressed ? Theme.cardPressed : Theme.card

    clip: true

    Card { x: 0; width: parent.width; y: parent.roundTop ? 0 : -Theme.radius; height: parent.height + (parent.roundTop ? 0 : Theme.radius) + (parent.roundBottom ? 0 : Theme.radius); color: parent.color }
    Rectangle { width: parent.width; height: 2; anchors.bottom: parent.bottom; color: Theme.cardMuted; visible: !parent.roundBottom }
}
