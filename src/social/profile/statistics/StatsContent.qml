import QtQuick
import QtQuick.Layouts
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Shop
import Vorlex.Social

// A player's statistics, one page per board language, with the language of the page on screen above them.
Item {
    id: root

    property alias addGameStatisticsCell: content.addGameStatisticsCell
    readonly property StatContentController controller: content

    StatContentController {
        id: content
        pageTemplate: Component { StatsPage {} }
        parentPagingContent: pager.content
        flagIcon: flag
        languageText: language
        indicators: dots.controller
        snapper: pager.snapper
        shopCellController: shop.controller
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Row {
            Layout.leftMargin: Theme.margin
            Layout.topMargin: Theme.gap
            spacing: Theme.gap

            Picture { id: flag; width: 44; height: 30; anchors.verticalCenter: parent.verticalCenter }
            Label { id: language; objectName: "StatsLanguage"; font: Theme.title }
        }
        Pager { id: pager; objectName: "StatsPages"; Layout.fillWidth: true; Layout.fillHeight: true }
        PageDots { id: dots; Layout.fillWidth: true }
    }

    // Offers the statistics pack over the hidden values, until the player owns it.
    ShopCell {
        id: shop
        objectName: "StatsOffer"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap; bottomMargin: 2 * Theme.margin }
        visible: false
    }
}
