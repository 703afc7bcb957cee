import QtQuick
import Vorlex.Ui
import Vorlex.Social

// An offer popup's search box.
Item {
    height: 112

    SearchFriendsCellScript { placeholder: field.placeholderLabel }
    Field {
        id: field
        objectName: "SearchFriendsField"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        icon: "search"
    }
}
