import QtQuick
import Vorlex.HelpCenter

// An article's title, which opens and closes its text.
HelpCardButton {
    id: root
    leadingIconText: "article"

    ArticleToggleElement {
        background: root.card; textField: root.label; button: root; buttonIcon: root.leadingIcon; actionIcon: root.trailingIcon
        activeIconSprite: "expand_less"; inactiveIconSprite: "expand_more"
    }
}
