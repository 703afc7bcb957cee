import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Account

BareScreen {
    objectName: "SplashView"
    headerButtons: []
    closesWithBackKey: false
    trackOnShow: false

    VorlexFadeActivator {}
    VorlexSplashController {}

    Ground { anchors.fill: parent }
    Picture { anchors.centerIn: parent; width: 540; height: 112; source: "Art/Brand/logo" }
    Spinner { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 160 } size: 56 }
}
