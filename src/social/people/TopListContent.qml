import QtQuick
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Home
import Vorlex.Social

// The top list tab of the profile.
Item {
    TopListContentController {
        tableView: table
        spinner: busy
        firstCellTemplate: Component { TopBarButtons {} }
        cellTemplate: Component { TopListRow {} }
        loginCellTemplate: Component { LoginFacebookCell {} }
    }
    Table { id: table; objectName: "TopListTable"; anchors.fill: parent; spacing: 8 }
    Spinner { id: busy; objectName: "TopListSpinner"; anchors.centerIn: parent; visible: false }
}
