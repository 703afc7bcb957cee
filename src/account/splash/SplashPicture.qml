import QtQuick
import Vorlex.Engine
import Vorlex.Ui

// What the splash screen shows. The window shows it on its own while the scene is built.
Item {
    anchors.fill: parent

    Ground { anchors.fill: parent }
    Picture { anchors.centerIn: parent; width: 540; height: 112; source: "Art/Brand/logo" }
    Spinner { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 160 } size: 56 }
}
