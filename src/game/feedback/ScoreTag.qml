import QtQuick
import Vorlex.Ui

// A word's score on a pill, which reads as well over the tiles as over the ground.
Label {
    id: root

    width: 90
    height: 46
    font: Theme.button
    centered: true

    Card {
        anchors.centerIn: parent
        z: -1
        width: root.implicitWidth + Theme.margin
        height: root.height
        radius: height / 2
        color: Theme.good
        visible: root.text !== ""
    }
}
