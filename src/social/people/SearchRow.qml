import QtQuick
import Vorlex.Ui
import Vorlex.Social

// The row in which the player looks for someone by name.
Item {
    id: root

    property string background: "normal"

    height: 136

    SearchFieldCellController { id: cell; inputField: field; placeHolderText: field.placeholderLabel; normalCellBG: "normal"; bottomCellBG: "bottom" }
    GroupCard { anchors.fill: parent; roundTop: false; roundBottom: root.background === "bottom"; pressed: false }
    Field {
        id: field
        objectName: "SearchField"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 18 }
        icon: "search"
        onSubmitted: cell.OnFinishedTyping()
    }
}
