import QtQuick
import Vorlex.Ui
import Vorlex.Social

// The top list tab of the profile.
Item {
    TopListContentController {}
    EmptyState { anchors.centerIn: parent; icon: "leaderboard"; text: "PROFILE_TOPLIST_EMPTY" }
}
