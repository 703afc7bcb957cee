import QtQuick
import QtQuick.Layouts
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Social

// The player's own profile.
AppScreen {
    objectName: "ProfileView"
    title: "PROFILE_TITLE"

    ProfileController {
        id: profile
        username: name
        userImage: picture.userImage
        level: picture.levelLabel
        rank: ranking
        rankChangeIndicator: change
        achievementsProgress: progress
        statsContent: stats
        topListContent: topList
        achivementsContent: achievements
        rewardContent: rewards
        statsButton: statsTab
        topListButton: topListTab
        achivementsButton: achievementsTab
        rewardButton: rewardsTab
        selectedLabelColor: Theme.text
        unselectedLabelColor: Theme.quiet
        rankUpColor: Theme.good
        rankDownColor: Theme.action
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Card {
            Layout.fillWidth: true
            Layout.margins: Theme.margin
            Layout.bottomMargin: 0
            implicitHeight: 190

            UserPicture { id: picture; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; size: 132 }
            Column {
                anchors { left: picture.right; leftMargin: Theme.margin; right: service.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                spacing: 6

                Label { id: name; objectName: "ProfileName"; width: parent.width; font: Theme.heading; shrinks: true }
                Row {
                    spacing: Theme.gap

                    Icon { name: "military_tech"; size: Theme.icon; color: Theme.highlight }
                    Label { id: ranking; objectName: "ProfileRank"; anchors.verticalCenter: parent.verticalCenter; font: Theme.title; color: Theme.highlight }
                    Label { id: change; objectName: "RankChange"; anchors.verticalCenter: parent.verticalCenter; font: Theme.detailStrong; visible: false }
                }
                Row {
                    spacing: Theme.gap

                    Icon { name: "emoji_events"; size: Theme.icon; color: Theme.quiet }
                    Label { id: progress; objectName: "AchievementsProgress"; anchors.verticalCenter: parent.verticalCenter; font: Theme.strong; color: Theme.quiet }
                }
            }
            IconButton {
                id: service
                anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                icon: "stars"
                onClicked: profile.GameCenterClicked()
            }
        }
        TabBar {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin

            Tab { id: statsTab; objectName: "StatsTab"; text: "PROFILE_TAB_STATS"; onClicked: profile.ShowStatsContent() }
            Tab { id: topListTab; objectName: "TopListTab"; text: "PROFILE_TAB_TOPLIST"; onClicked: profile.ShowTopListContent() }
            Tab { id: achievementsTab; objectName: "AchievementsTab"; text: "PROFILE_TAB_ACHIEVEMENTS"; onClicked: profile.ShowAchievementsContent() }
            Tab { id: rewardsTab; objectName: "RewardsTab"; text: "PROFILE_TAB_REWARDS"; onClicked: profile.ShowRewardsContent() }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            StatsContent { id: stats; anchors.fill: parent; addGameStatisticsCell: true }
            TopListContent { id: topList; anchors.fill: parent; visible: false }
            AchievementsContent { id: achievements; anchors.fill: parent; visible: false }
            RewardsContent { id: rewards; anchors.fill: parent; visible: false }
        }
    }
}
