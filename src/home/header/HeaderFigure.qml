import QtQuick
import Vorlex.Engine
import Vorlex.Ui

// A number with its icon in the header. It takes a button's place, but does nothing when tapped.
Tappable {
    property alias icon: symbol.name
    property alias iconColor: symbol.color
    readonly property LabelBase label: figure
    readonly property Item iconItem: symbol

    width: figure.x + figure.implicitWidth + Theme.gap
    height: Theme.touchTarget
    interactable: false
    visible: false

    Icon { id: symbol; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter }
    Label { id: figure; x: symbol.x + symbol.width + 8; anchors.verticalCenter: parent.verticalCenter; font: Theme.title }
}
