import QtQuick
import Vorlex.Engine
import Vorlex.Ui

// A line to type in. Tab moves on to the next field.
FieldBase {
    id: root

    property alias placeholder: hint.text
    property alias icon: symbol.name
    property alias maximumLength: input.maximumLength
    property bool password: false
    readonly property Rectangle frame: box

    editor: input
    implicitHeight: 88

    Card {
        id: box
        anchors.fill: parent
        color: Theme.bar
        border { width: 3; color: input.activeFocus ? Theme.second : Theme.card }
    }
    Tappable { anchors.fill: parent; onClicked: root.Focus() }
    Icon {
        id: symbol
        anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        size: 34
    }
    Label { id: hint; anchors.fill: input; font: Theme.body; color: Theme.faint; visible: root.text === "" }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: symbol.name === "" ? Theme.margin : 74; rightMargin: Theme.margin }
        text: root.text
        color: Theme.text
        selectionColor: Theme.second
        font: Theme.body
        verticalAlignment: TextInput.AlignVCenter
        echoMode: root.password ? TextInput.Password : TextInput.Normal
        activeFocusOnTab: true
        clip: true
        onTextEdited: root.text = text
        onAccepted: root.Submit()
        onVisibleChanged: focus = false
    }
}
