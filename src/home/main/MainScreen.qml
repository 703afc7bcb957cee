import QtQuick
import Vorlex.Ui
import Vorlex.Home

AppScreen {
    objectName: "MainView"
    headerButtons: [HeaderButton.Settings, HeaderButton.Store]
    closesWithBackKey: false

    MainViewController {}
}
