import QtQuick
import Vorlex.Engine
import Vorlex.Ui

// A screen that fades in over the whole canvas, header included. It belongs in the modal layer. Its content sits in
// a column as wide as the screens below it, while its ground, or its scrim, covers the whole canvas.
BareScreen {
    id: root

    // Shows the dimmed screen below instead of covering it.
    property bool seeThrough: false

    anchors.fill: undefined
    x: ((parent?.width ?? 0) - width) / 2
    width: Math.min(parent?.width ?? 0, Theme.maxScreenWidth)
    height: parent?.height ?? 0
    modal: true
    opacity: 0

    FadeInActivator { fadeDuration: 0.2 }
    Item {
        x: -root.x
        width: root.parent?.width ?? 0
        height: root.height

        TouchLayer { anchors.fill: parent }
        Ground { anchors.fill: parent; visible: !root.seeThrough }
        Rectangle { anchors.fill: parent; visible: root.seeThrough; color: Theme.scrim }
    }
}
