import QtQuick
import QtQuick.Layouts
import Vorlex.Engine
import Vorlex.Ui
import Vorlex.Home
import Vorlex.Shop

// The player's games. Their own picture and name are on the dashboard, whose items the scene hands in.
AppScreen {
    id: root

    property alias profileImage: home.profileImage
    property alias username: home.username
    readonly property MainViewController controller: home

    component Shortcut: Tappable {
        id: shortcut

        property alias icon: symbol.name

        implicitWidth: 96
        implicitHeight: 90
        visible: false

        Slab {
            anchors.fill: parent
            color: Theme.second
            edgeColor: Theme.secondEdge
            sunk: shortcut.pressed

            Icon { id: symbol; anchors.centerIn: parent; color: Theme.text }
        }
    }

    objectName: "MainView"
    headerButtons: [HeaderButton.Settings, HeaderButton.Store]
    closesWithBackKey: false

    MainViewController {
        id: home
        tableView: table
        invitations: offers
        ptrController: list.pullToRefresh
        chatNotificationTeamPlay: teamChat
        tournamentButton: topList
        spinningLoader: busy
    }
    MainTableViewContoller {
        id: table
        parentContent: list.content
        cardTemplate: Component { GameCard {} }
        footerTemplate: Component { VersionFooter {} }
        headerTemplate: Component {
            Item {
                z: 1
                width: parent?.width ?? 0
                height: 44

                HeaderCell { anchors { bottom: parent.bottom; bottomMargin: Theme.gap } }
            }
        }
    }
    InvitationOffers { id: offers }
    AdsBannerController { id: banner; bannerPlacement: "main" }
    DashboardEventHandler { mode: DashboardController.Default }

    RowLayout {
        id: actions
        z: 1
        anchors { top: parent.top; left: parent.left; right: parent.right; margins: Theme.margin; topMargin: Theme.dashboardHeight }
        spacing: Theme.gap

        Button { objectName: "NewGameButton"; Layout.fillWidth: true; text: "New game"; kind: Button.Primary; onClicked: home.ShowNewGameView() }
        Shortcut { id: topList; objectName: "TournamentShortcut"; icon: "format_list_numbered"; onClicked: home.ShowTournamentView() }
        Shortcut {
            id: teamChat
            objectName: "TeamChatShortcut"
            icon: "forum"
            onClicked: home.ShowTeamPlayView()

            Badge { anchors { top: parent.top; right: parent.right; margins: -8 } color: Theme.bad; textColor: Theme.text }
        }
    }

    RefreshableColumn {
        id: list
        objectName: "GameList"
        anchors { top: actions.bottom; left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: banner.bannerCreated ? Theme.bannerHeight : 0 }
        spacing: 0
    }

    Spinner { id: busy; anchors.centerIn: list; visible: false }
}
