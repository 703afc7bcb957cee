import QtQuick
import Vorlex.Ui
import Vorlex.Account

// The row of a friends' list for a player who has not logged in through the social network.
Item {
    height: Theme.rowHeight + Theme.gap

    LoginFacebookCellContoller { id: cell }

    ListRow {
        width: parent.width
        height: Theme.rowHeight
        title: "Log in with Facebook"
        subtitle: "See how your friends are doing"
        leading: RoundIcon { icon: "public"; color: Theme.second }
        onClicked: cell.FacebookLoginClicked()
    }
}
