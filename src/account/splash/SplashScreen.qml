import QtQuick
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
