import QtQuick
import Vorlex.Ui
import Vorlex.Social

// Offers to log in to the social network, to rank its friends too.
Item {
    height: 120

    LoginFacebookCellContoller { id: cell }
    Button { objectName: "FacebookLogin"; anchors { fill: parent; margins: 12 } icon: "public"; text: "RANKING_FACEBOOK_LOGIN"; onClicked: cell.LoginClicked() }
}
