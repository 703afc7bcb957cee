import QtQuick
import Vorlex.Engine
import Vorlex.Ui

// A line to type in. Tab moves down to the next field.
NativeInputField {
    id: root

    property alias placeholder: hint.text
    property alias icon: symbol.name
    property bool password: false
    readonly property Item frame: box
    readonly property LabelBase placeholderLabel: hint

    editor: input
    implicitHeight: 88
    contentType: password ? NativeInputField.Password : NativeInputField.Standard

    NativeInputFieldValidationFeedback { validationGraphic: box; validColor: Theme.bar; invalidColor: Theme.badEdge }
    Card {
        id: box
        anchors.fill: parent
        color: Theme.bar
        borderWidth: 3
        borderColor: input.activeFocus ? Theme.second : Theme.card
    }
    Tappable {
        anchors.fill: parent
        z: root.editsInPlace ? 0 : 1
        onPressedChanged: if (pressed) root.OnPointerDown()
    }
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
        echoMode: root.contentType === NativeInputField.Password ? TextInput.Password : TextInput.Normal
        passwordCharacter: "\u25CF"
        maximumLength: root.maximumLength > 0 ? root.maximumLength : 32767
        validator: root.filter
        readOnly: !root.editsInPlace
        selectByMouse: true
        activeFocusOnTab: true
        clip: true
        onTextEdited: root.TextUpdated(text)
        onAccepted: root.Send()
        Keys.onTabPressed: root.FocusFieldBelow()
        onActiveFocusChanged: root.OnFocusChanged()
        onVisibleChanged: focus = false
    }
}
