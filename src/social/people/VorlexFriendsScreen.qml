import QtQuick
import Vorlex.Ui
import Vorlex.Social

// The player's friends, and a box to find anyone by name.
AppScreen {
    objectName: "VorlexFriendsView"
    title: "LIST_FRIENDS_TITLE"

    VorlexFriendsController {
        tableView: table
        cellTemplate: Component { PersonRow {} }
        headerTemplate: Component { HeaderCell {} }
        searchTemplate: Component { SearchRow {} }
    }
    Table { id: table; objectName: "FriendsTable"; anchors.fill: parent; spacing: 0 }
}
