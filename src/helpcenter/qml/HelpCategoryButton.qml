import QtQuick
import Vorlex.HelpCenter

// A category or a section: a card that opens it.
HelpCardButton {
    id: root
    titlePadding: 48
    minimumCardHeight: 104
    cardGap: 12
    leadingIconText: "help_outline"
    trailingIconText: "chevron_right"

    CategoryButtonElement {
        background: root.card; textField: root.label; button: root; buttonIcon: root.leadingIcon; actionIcon: root.trailingIcon
    }
}
