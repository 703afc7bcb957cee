import QtQuick
import Vorlex.Engine
import Vorlex.Ui

// A screen that fades in over the whole canvas, header included. It belongs in the modal layer.
BareScreen {
    id: root

    // Shows the dimmed screen below instead of covering it.
    property bool seeThrough: false

    modal: true
    opacity: 0

    FadeInActivator { fadeDuration: 0.2 }
    TouchLayer { anchors.fill: parent }
    Ground { anchors.fill: parent; visible: !root.seeThrough }
    Rectangle { anchors.fill: parent; visible: root.seeThrough; color: Theme.scrim }
}
