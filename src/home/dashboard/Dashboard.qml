import QtQuick
import QtQuick.Layouts
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Game
import Vorlex.Home
import Vorlex.Shop
import Vorlex.Teams

// The strip that lies over the top of the screens. A screen that asks for it leaves Theme.dashboardHeight free.
Item {
    id: root

    readonly property ToggleUserImage profileImage: face.userImage
    readonly property LabelBase username: name
    /// The round feeds the widgets below it.
    readonly property Item widgetHolder: items

    signal profileClicked
    signal walletClicked

    objectName: "Dashboard"
    height: Theme.dashboardHeight

    DashboardController {
        widgetNavBar: bar
        widgetParent: items
        configurations: [
            DashboardModeOption { mode: DashboardController.Default; items: [player, coins, ink] },
            DashboardModeOption { mode: DashboardController.TeamPlay; items: [player, coins, chips] },
            DashboardModeOption { mode: DashboardController.Game; items: [wordCount, speedometer, equalizer, ghost] },
            DashboardModeOption { mode: DashboardController.Hidden }
        ]
    }

    Item {
        id: bar
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        opacity: 0

        FadeInActivator {}

        RowLayout {
            id: items
            anchors.fill: parent
            spacing: Theme.gap

            Tappable {
                id: player
                objectName: "PlayerBar"
                Layout.fillWidth: true
                implicitHeight: 92
                opacity: pressed ? 0.7 : 1
                onClicked: root.profileClicked()

                LevelProgressBar { levelText: face.levelLabel; xpSlider: experience }
                UserPicture { id: face; x: Theme.gap; size: 90 }
                Label { id: name; y: 6; anchors { left: experience.left; right: experience.right } font: Theme.strong }
                ProgressBar {
                    id: experience
                    y: 54
                    anchors { left: face.right; leftMargin: 18; right: parent.right; rightMargin: Theme.gap }
                    height: 14
                    color: Theme.highlight
                }
            }
            CoinWallet { id: coins; onClicked: root.walletClicked() }
            InkWallet { id: ink; onClicked: root.walletClicked() }
            ChipWallet { id: chips; visible: false; onClicked: root.walletClicked() }

            // At most two of them, those in the player's widget slots.
            WordCountWidget { id: wordCount }
            SpeedometerWidget { id: speedometer }
            EqualizerWidget { id: equalizer }
            GhostScoreWidget { id: ghost }
        }
    }
}
