import QtQuick
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Home

// One card of the home screen. Its controller sets the height, which includes the room below the card.
Item {
    width: parent?.width ?? 0

    GameCardCellController {
        id: card
        avatarImage: face.userImage
        mainText: row.titleLabel
        secondaryText: row.subtitleLabel
        flag: language
        levelText: face.levelLabel
        chatNotification: unread.label
        lastUpdated: age
        spinningLoader: busy
    }

    ListRow {
        id: row
        objectName: "GameCard"
        width: parent.width
        height: Theme.rowHeight - 2
        color: card.isTappable ? Theme.card : Theme.cardMuted
        interactable: card.isTappable
        chevron: card.isTappable
        subtitleColor: card.callsToPlay ? Theme.highlight : Theme.quiet
        onClicked: card.OnClick()

        leading: UserPicture { id: face }
        trailing: [
            Spinner { id: busy; size: Theme.icon; visible: false },
            Badge { id: unread; objectName: "UnreadChat"; color: Theme.bad; textColor: Theme.text; visible: text !== "" },
            Column {
                spacing: 4
                visible: language.source !== "" || age.text !== ""

                Picture { id: language; anchors.right: parent.right; width: Theme.smallIcon; height: width; visible: source !== "" }
                Label { id: age; anchors.right: parent.right; font: Theme.detail; color: Theme.quiet; visible: text !== "" }
            }
        ]
    }
}
