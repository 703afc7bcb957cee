import QtQuick
import Vorlex.Ui
import Vorlex.Home

// One way to start a game, which leads to another screen.
ListRow {
    id: root

    property alias icon: disc.icon
    property alias tint: disc.color

    width: parent.width
    leading: RoundIcon { id: disc }
    onClicked: look.OnClick()

    NewGameCellController {
        id: look
        title: root.titleLabel
        description: root.subtitleLabel
        titleColor: Theme.text
        descriptionColor: Theme.quiet
        background: Theme.card
        highlight: Theme.second
    }
}
