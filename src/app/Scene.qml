import QtQuick
import Vorlex.Engine
import Vorlex.Core
import Vorlex.Ui
import Vorlex.Account
import Vorlex.Game
import Vorlex.Home
import Vorlex.Shop
import Vorlex.Social
import Vorlex.Teams
import Vorlex.HelpCenter

// The whole game: its services, and its layers from the bottom up. Every screen is active when the scene loads.
Ground {
    id: scene

    anchors.fill: parent

    TabletScaler {}
    CameraController {}
    BackgroundController {}
    LocalizationManager {}
    // Set once rather than bound, because the splash screen destroys itself.
    VorlexNavigationManager { id: navigation; Component.onCompleted: rootViewController = splash.viewController }
    AlertViewManagerNew { alertViewParentTransform: popups }
    InstantiatedViews {
        mainCanvasTransform: screens
        modalCanvasTransform: modalScreens

        NamedTemplate { name: "SettingsAvatarSelectionView"; SelectAvatarScreen { ViewLocalizer {} } }

        // Settings
        NamedTemplate { name: "SettingsAccountView"; SettingsAccountScreen { ViewLocalizer {} } }
        NamedTemplate { name: "SettingsNotificationView"; SettingsNotificationScreen { ViewLocalizer {} } }
        NamedTemplate { name: "AboutVorlexView"; AboutScreen { ViewLocalizer {} } }
        NamedTemplate { name: "BlockedUsersView"; BlockedUsersScreen { ViewLocalizer {} } }

        // Shop
        NamedTemplate { name: "WallpaperView"; WallpaperScreen { ViewLocalizer {} } }

        // Team game boosters
        NamedTemplate {
            name: "TeamplayBoostersTutorialPopup"
            BoostersTutorial {
                objectName: "TeamplayBoostersTutorialPopup"
                ViewLocalizer {}
                BoosterTutorialPage { title: "FEATURE_TEAM_PLAY_BOOST_EXTRA_TIME"; text: "FEATURE_TEAM_PLAY_BOOST_EXTRA_TIME_DESCRIPTION"; icon: "Art/Features/extra_time" }
                BoosterTutorialPage { title: "FEATURE_TEAM_PLAY_BOOST_TEAM_HELP"; text: "FEATURE_TEAM_PLAY_BOOST_TEAM_HELP_DESCRIPTION"; icon: "Art/Features/team" }
            }
        }
        // The tournament
        NamedTemplate { name: "TournamentBoostersTutorialPopup"; TournamentBoostersTutorial { ViewLocalizer {} } }
    }

    HeaderLinks { id: links }
    SoundPlayer {}
    GameResultData {}

    Item {
        objectName: "WorldScripts"
        AvatarFlagResources { teamplayGradientTopColors: Theme.divisions; teamplayGradientBotColors: Theme.divisionsDeep }
    }
    Item {
        objectName: "Facebook"
        FacebookIntegration {}
        FacebookPayments { objectIds: ["coins_200", "coins_550", "coins_1800", "coins_6500", "coins_150000"] }
    }
    Item { objectName: "IncomingCallManager"; IncomingCallManager {} }
    Item { objectName: "AndroidPermissions"; AndroidPermissions {} }
    Item { objectName: "NativeKeyboardManager"; NativeKeyboardManager {} }
    Item { objectName: "NotificationManager"; NotificationManager {} }
    Item { objectName: "VorlexSocial"; VorlexSocial {} }
    Item { objectName: "VorlexGameController"; VorlexGameController { modalNavigationController: offerStack } }
    Item { objectName: "VorlexIABManager"; VorlexIABManager {} }
    Item { objectName: "PlatformAchievements"; PlatformAchievementService {} }
    Item {
        objectName: "Ads"
        GameAdvertising {}
        AdTracker {}
        AttributionSettings { environment: AttributionSettings.Production; logLevel: AttributionSettings.Warn }
        AttributionMultiplatform { androidAppToken: "vorlex-android"; iOSAppToken: "vorlex-ios" }
    }

    Item {
        id: screens
        anchors { top: parent.top; topMargin: Theme.headerHeight; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: Math.min(scene.width, Theme.maxScreenWidth)
        clip: true

        Dashboard {
            id: dashboard
            z: 1
            width: parent.width
            onProfileClicked: home.controller.ShowProfileView()
            onWalletClicked: links.OpenShop()
        }

        // Start-up and account
        HowToPlayScreen {}
        LanguagePickerScreen {}

        // Home
        MainScreen { id: home; profileImage: dashboard.profileImage; username: dashboard.username }
        NewGameScreen {}

        // Game summary and chat
        GameSummaryScreen {}
        ChatScreen {}

        // Teams
        TeamHubScreen {}
        TeamGameSummaryScreen {}
        TeamLobbyScreen {}
        TeamCreateScreen {}
        TeamSettingsScreen {}
        TeamTutorialScreen {}
        // Finding a team
        TeamIntroScreen {}
        TeamJoinScreen {}

        // The round
        GameScreen {
            id: round
            timerText: header.timeLabel
            inkCount: header.inkLabel
            inkSymbol: header.inkSymbol
            widgetHolder: dashboard.widgetHolder
        }
        TutorialScreen { timerText: header.timeLabel }

        // After the round
        LevelUpScreen {}
        StatsScreen {}
        ReplayScreen { timerText: header.timeLabel }

        // The tournament
        TournamentOverviewScreen {}
        TournamentRewardScreen {}
        TournamentTopListScreen {}

        // Profiles
        ProfileScreen {}
        PlayerDetailScreen {}
        GameStatisticsScreen {}
        VorlexFriendsScreen {}
        PreviousOpponentsScreen {}
        InvitedListScreen {}
        FacebookInvitesScreen {}

        // The shop
        ShopScreen {}
        // Settings
        SettingsScreen {}
    }

    HeaderBar {
        id: header
        width: scene.width
        onBackClicked: navigation.OnBackPressed()
        onSettingsClicked: links.OpenSettings()
        onStoreClicked: links.OpenShop()
        onPracticeDoneClicked: round.controller.OnDoneButton()
    }

    // These two cover the header.
    SplashScreen { id: splash }
    LoginScreen {}

    TouchLayer {
        id: modalScreens
        anchors.fill: parent
        catchesTouches: false

        RaycasterTogglerModal {}
        GameOverScreen {}
        TutorialIntroScreen {}
        GamePausePopupScreen {}
        InfoBubbleScreen {}
        AchievementDetailsScreen {}
        BeatFriendScreen {}
        RateUsPopup {}

        // Teams
        TeamGameResultPopup {}
        TeamRewardScreen {}
        TeamPromotionScreen {}
        TeamShirtScreen {}
        TeamPopupScreen {}
        TeamMemberPopupScreen {}
        TeamInviteScreen {}
        TeamInviteFriendsScreen {}
    }

    Item {
        id: offers
        anchors.fill: parent

        // Its NamedTemplates are the kinds of cell that resources/Configs/CellConfigs name.
        ModalNavigationController {
            id: offerStack
            modalCanvas: offers
            modalViewCells: Component { OfferPopup {} }

            NamedTemplate { name: "ProductCell"; ProductCell {} }
            NamedTemplate { name: "ProductCellDetailed"; ProductCellDetailed {} }
            NamedTemplate { name: "VorlexInviteFriendsCell"; VorlexInviteFriendsCell {} }
            NamedTemplate { name: "FacebookInviteFriendsCell"; FacebookInviteFriendsCell {} }
            NamedTemplate { name: "InviteFriendToVorlexCell"; InviteFriendToVorlexCell {} }
            NamedTemplate { name: "SearchFriendsCell"; SearchFriendsCell {} }
            NamedTemplate { name: "ChipPackCell"; ChipPackCell {} }
            NamedTemplate { name: "BookCell"; BookCell {} }
        }
    }

    TouchLayer {
        id: popups
        anchors.fill: parent
        catchesTouches: false

        RaycasterTogglerAlerts {}
    }

    // The developers' frame-rate meter.
    Item {
        objectName: "fps"
        anchors { right: parent.right; bottom: parent.bottom; margins: 8 }
        width: 120
        height: 40

        FrameRateMeter { label: rate }
        Label { id: rate; anchors.fill: parent; font: Theme.detailStrong; color: Theme.highlight }
    }

    // Over everything while it is open, and closed until then.
    HelpCenter { columnWidth: Theme.maxScreenWidth }
}
