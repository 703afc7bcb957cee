import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Account

AppScreen {
    objectName: "AboutVorlexView"
    title: "About Vorlex"

    AboutController { id: controllerLinks; versionText: version }

    ScrollColumn {
        anchors.fill: parent

        Item { width: 1; height: Theme.margin }
        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 220; height: 220; source: "Art/Brand/logo_mark" }
        Label { id: version; objectName: "AboutVersion"; width: parent.width; font: Theme.detail; color: Theme.quiet; centered: true }
        Card {
            width: parent.width
            height: about.implicitHeight + 2 * Theme.margin

            Label {
                id: about
                anchors { fill: parent; margins: Theme.margin }
                text: "ABOUT_TEXT"
                wraps: true
            }
        }
        SettingsRow { objectName: "Homepage"; title: "Our web page"; icon: "language"; tint: Theme.good; onClicked: controllerLinks.OpenHomepage() }
        SettingsRow { title: "Our Facebook page"; icon: "public"; onClicked: controllerLinks.OpenFacebookPage() }
    }
}
