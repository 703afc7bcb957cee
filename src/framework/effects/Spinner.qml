import QtQuick
import Vorlex.Ui

// Says that something is on its way, for as long as it is active.
Item {
    id: root

    property int size: 72
    property alias color: arc.color
    readonly property SpinningLoaderController controller: loader

    objectName: "Spinner"
    implicitWidth: size
    implicitHeight: size

    SpinningLoaderController { id: loader; spinningTransform: arc }
    SpinnerArc {
        id: arc
        anchors.centerIn: parent
        width: root.size
        height: root.size
        color: Theme.quiet
        antialiasing: true
    }
}
