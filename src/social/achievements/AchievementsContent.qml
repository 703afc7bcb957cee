import QtQuick
import Vorlex.Ui
import Vorlex.Home
import Vorlex.Social

// The achievements tab of the profile.
Item {
    readonly property AchievementsContentController controller: content

    AchievementsContentController {
        id: content
        tableView: table
        firstCellTemplate: Component { TopBarButtons {} }
        cellTemplate: Component { AchievementRow {} }
    }
    Table { id: table; objectName: "AchievementTable"; anchors.fill: parent; spacing: 8 }
}
