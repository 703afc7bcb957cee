import QtQuick
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Shop

AppScreen {
    objectName: "SettingsAvatarSelectionView"
    title: "Choose an avatar"

    SelectAvatarController {
        buttonParent: grid
        buttonTemplate: Component { AvatarButton {} }
        storeCell: offer.toggler
    }

    ScrollColumn {
        anchors { fill: parent; bottomMargin: offer.visible ? offer.height + Theme.margin : 0 }

        Grid {
            id: grid
            x: (parent.width - width) / 2
            columns: Math.floor((parent.width + spacing) / (136 + spacing))
            spacing: 16
        }
    }
    FloatingStoreCell {
        id: offer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        featureName: "AvatarPack1"
    }
}
