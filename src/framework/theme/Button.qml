import QtQuick
import Vorlex.Engine
import Vorlex.Ui

// A button with a text. A screen has at most one that is Primary.
Tappable {
    id: root

    enum Kind { Primary, Secondary, Danger, Quiet }

    property int kind: Button.Secondary
    property alias text: caption.text
    property alias icon: symbol.name
    property bool capitals: kind !== Button.Quiet
    readonly property LabelBase label: caption

    implicitWidth: caption.implicitWidth + symbol.room + 3 * Theme.margin
    implicitHeight: kind === Button.Quiet ? Theme.touchTarget : 90

    Slab {
        anchors.fill: parent
        opacity: !root.interactable ? 0.5 : root.kind === Button.Quiet && root.pressed ? 0.6 : 1
        color: [Theme.action, Theme.second, Theme.bad, "transparent"][root.kind]
        edgeColor: [Theme.actionEdge, Theme.secondEdge, Theme.badEdge, "transparent"][root.kind]
        sunk: root.pressed

        Icon {
            id: symbol

            readonly property int room: name === "" ? 0 : size + Theme.gap

            anchors { right: caption.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            color: caption.color
        }
        Label {
            id: caption
            anchors { centerIn: parent; horizontalCenterOffset: symbol.room / 2 }
            width: Math.min(implicitWidth, root.width - symbol.room - Theme.margin)
            font: root.capitals ? Theme.buttonCapitals : root.kind === Button.Quiet ? Theme.strong : Theme.button
            color: [Theme.textOnLight, Theme.text, Theme.text, Theme.quiet][root.kind]
            centered: true
            shrinks: true
        }
    }
}
