import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Teams

// One place of a finished league's podium; the first stands highest.
Item {
    id: root

    property int place: 1
    readonly property TeamPodiumCell controller: cell

    width: 170
    height: 250

    TeamPodiumCell { id: cell; scoreText: points; teamName: name; teamIcon: shirt }

    Column {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: step.top; bottomMargin: 4 }
        spacing: 2

        Picture { id: shirt; anchors.horizontalCenter: parent.horizontalCenter; width: 72; height: 72 }
        Label { id: name; objectName: "Podium" + root.place; width: root.width; font: Theme.detailStrong; centered: true; shrinks: true }
        Label { id: points; anchors.horizontalCenter: parent.horizontalCenter; font: Theme.detail; color: Theme.highlight }
    }
    Card {
        id: step
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: root.place === 1 ? 90 : root.place === 2 ? 64 : 44
        radius: 12
        color: root.place === 1 ? Theme.highlight : Theme.card

        Label { anchors.centerIn: parent; text: root.place; font: Theme.title; color: root.place === 1 ? Theme.textOnLight : Theme.text }
    }
}
