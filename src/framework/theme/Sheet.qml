import QtQuick
import QtQuick.Layouts
import Vorlex.Ui

// A card that floats above the screen, as high as the column of rows in it.
Card {
    default property alias content: column.data

    implicitWidth: 560
    implicitHeight: column.implicitHeight + 68
    radius: 36

    data: ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 32; topMargin: 40 }
        spacing: Theme.gap
    }
}
