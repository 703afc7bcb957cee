import QtQuick
import Vorlex.Ui
import Vorlex.Social

// Leads from a statistics page to the results against each opponent.
ListRow {
    id: root

    objectName: "GameStatisticsRow"
    implicitWidth: parent?.width ?? 0
    implicitHeight: Theme.touchTarget + 8
    leading: Icon { name: "groups"; size: Theme.icon; color: Theme.highlight }
    onClicked: cell.OnClicked()

    GameStatisticsCellController { id: cell; title: root.titleLabel }
}
