import QtQuick
import Vorlex.Ui

// An icon on a coloured disc, where a row has no picture.
Card {
    id: root

    property alias icon: symbol.name
    property alias iconColor: symbol.color
    property int size: 80

    implicitWidth: size
    implicitHeight: size
    radius: width / 2
    color: Theme.second

    Icon { id: symbol; anchors.centerIn: parent; size: root.size * 0.55; color: Theme.text }
}
