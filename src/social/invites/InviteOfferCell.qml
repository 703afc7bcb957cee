import QtQuick
import QtQuick.Layouts
import Vorlex.Engine
import Vorlex.Ui

// The look of an offer popup's invitation cell: an icon, two lines and a button.
Item {
    id: root

    readonly property Picture iconPicture: picture
    readonly property LabelBase firstLine: first
    readonly property LabelBase secondLine: second
    signal invited()

    height: 150

    Card {
        anchors { fill: parent; bottomMargin: Theme.gap }

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.gap }
            spacing: Theme.gap

            Picture { id: picture; Layout.preferredWidth: 64; Layout.preferredHeight: 64 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Label { id: first; Layout.fillWidth: true; font: Theme.strong; wraps: true; maximumLineCount: 2 }
                Label { id: second; Layout.fillWidth: true; font: Theme.detail; color: Theme.quiet; wraps: true; maximumLineCount: 2 }
            }
            Button { objectName: "InviteCellButton"; Layout.preferredWidth: 150; implicitHeight: 76; text: "Invite"; onClicked: root.invited() }
        }
    }
}
