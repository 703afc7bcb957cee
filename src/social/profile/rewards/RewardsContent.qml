import QtQuick
import QtQuick.Layouts
import Vorlex.Ui
import Vorlex.Social

// The rewards tab of the profile.
Item {
    readonly property RewardsContentContoller controller: content

    RewardsContentContoller {
        id: content
        pageTemplate: Component { RewardsPage {} }
        lastPageTemplate: Component { RewardsLastPage {} }
        tileTemplate: Component { RewardTile {} }
        parentPagingContent: pager.content
        indicators: dots.controller
        snapper: pager.snapper
        sideMargin: Theme.margin
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Pager { id: pager; objectName: "RewardPages"; Layout.fillWidth: true; Layout.fillHeight: true }
        PageDots { id: dots; Layout.fillWidth: true }
    }
}
