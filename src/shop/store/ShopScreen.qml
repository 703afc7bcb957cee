import QtQuick
import Vorlex.Ui
import Vorlex.Shop

AppScreen {
    objectName: "ShopView"
    title: "SHOP_TITLE"

    ShopViewController {
        tableView: rows
        headerTemplate: Component { HeaderCell {} }
        rowTemplate: Component { ShopCell {} }
    }

    Row {
        id: wallets
        anchors { top: parent.top; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.gap

        CoinWallet {}
        InkWallet {}
    }
    Table {
        id: rows
        anchors { left: parent.left; right: parent.right; top: wallets.bottom; topMargin: Theme.gap; bottom: parent.bottom }
    }
}
