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

    SplashPicture {}
}
