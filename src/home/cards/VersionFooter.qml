import QtQuick
import Vorlex.Ui
import Vorlex.Home

Item {
    width: parent?.width ?? 0
    height: 48

    FooterContoller { version: line }
    Label { id: line; anchors.centerIn: parent; font: Theme.detail; color: Theme.faint }
}
