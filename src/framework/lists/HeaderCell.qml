import QtQuick
import Vorlex.Ui

// A section's title in a Table or a ScrollColumn, with a bin where the section can be emptied.
Item {
    implicitWidth: parent?.width ?? 0
    implicitHeight: 48

    HeaderCellController { title: caption; clearAllGamesButton: bin }
    SectionTitle {
        id: caption
        anchors { left: parent.left; leftMargin: 6; right: bin.left; bottom: parent.bottom; bottomMargin: 2 }
    }
    IconButton {
        id: bin
        objectName: "ClearAllGames"
        anchors { right: parent.right; verticalCenter: caption.verticalCenter }
        icon: "delete"
        size: Theme.smallIcon
        visible: false
    }
}
