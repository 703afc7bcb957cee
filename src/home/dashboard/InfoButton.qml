import QtQuick
import Vorlex.Ui
import Vorlex.Home

// Explains something in a bubble. The message is a localization key.
IconButton {
    property alias message: info.message

    objectName: "InfoButton"
    icon: "info_outline"
    size: 34

    InfoPopupButton { id: info }
}
