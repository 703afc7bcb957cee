/*
 * Walks the app by taps, on each device and in each language, and pictures the screens on the way.
 * Each of the five walks closes by comparing what it pictured with its own list of screens, and
 * SceneScreens compares those lists, with the screens out of reach, against the scene itself.
 * Where playing would take too long, a walk writes levels, teams or time straight to the backend,
 * and then restarts the app, has it read again or waits for it to notice. The steps of a walk
 * build on each other, so moving one usually breaks those after it.
 */
#include "tests/journeys/EveryScreen.h"
#include "connector/environment/FilePersistantManager.h"
#include "framework/localization/LocalizationManager.h"
#include "game/record/GameResultData.h"
#include "game/round/GameController.h"
#include "game/tutorial/TutorialBoards.h"
#include "game/tutorial/TutorialViewController.h"
#include "gameserver/api/configuration/GameConfigurationMethods.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/teams/TeamplayHelper.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "gameserver/api/tournaments/TournamentHelper.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/table/Table.h"
#include "platform/native/Preferences.h"

#include "backend/accounts/Users.h"
#include "backend/samples/SampleOpponents.h"
#include "backend/teams/Membership.h"
#include "backend/teams/TeamChat.h"
#include "backend/teams/Teams.h"

namespace Testing {
namespace {

using namespace Vorlex;
using Platform::Preferences;
using TessaroConnector::FilePersistantManager;
using Vantorra::TournamentHelper;

// What each walk shows. Together with the screens out of reach they are every screen of the scene.
const QStringList kAccountAndAGame = {
    "LoginView",
    "TutorialView",
    "TutorialIntroView",
    "TutorialGameView",
    "MainView",
    "NewGameView",
    "InfoPopupView",
    "VorlexFriendsView",
    "FacebookInvitesView",
    "PreviousOpponentsView",
    "GameSummaryView",
    "ChatView",
    "GameView",
    "GameOverView",
    "LevelUpView",
    "StatsView",
    "ReplayView",
    "AchievementDetailsView",
    "GamePausePopupView",
};

// OfferPopup and HelpCenterView are layers outside the navigation; Shot notes them by looking at
// what is drawn, not at the top screen.
const QStringList kProfileSettingsAndShop = {
    "ProfileView",
    "PlayerDetailView",
    "GameStatisticsView",
    "InvitedListView",
    "SettingsView",
    "SettingsAccountView",
    "SettingsAvatarSelectionView",
    "SettingsNotificationView",
    "BlockedUsersView",
    "AboutVorlexView",
    "HelpCenterView",
    "RateUsPopup",
    "ShopView",
    "OfferPopup",
    "WallpaperView",
};

const QStringList kTournament = {
    "TournamentBoostersTutorialPopup",
    "TournamentOverviewView",
    "TournamentTopListView",
    "TournamentRewardView",
};

const QStringList kTeams = {
    "TeamTutorialView",       "TeamJoinView",       "TeamCreateView", "TeamSelectShirtView",
    "LanguagePickerView",     "TeamView",           "TeamInfoView",   "TeamSettingsView",
    "TeamStaticTutorialView", "TeamMemberInfoView", "TeamInviteView", "TeamInviteFriendsView",
};

const QStringList kTeamGame = {
    "ChooseOpponentView", "TeamplayBoostersTutorialPopup", "TeamGameSummaryView", "TeamGameWonPopup",
    "TeamRewardPopup",    "TeamPromoteDemotePopup",
};

/// Teams that other players have founded, their founders, and what those say in a team chat.
const QStringList kFoundedTeams = {"Early Birds",  "Quiet Vowels", "Letter Lions", "Midnight Readers", "Anagrammers",
                                   "Word Hunters", "Tile Tamers",  "Last Letter",  "Vowel Society"};
// Matched by index with kFoundedTeams, nine of each. A team added there needs a founder here, or
// FoundOtherTeams reads past the end.
const std::vector<std::string> kFounders = {"mira", "jonas", "tarik", "selin", "pavla", "noor", "ivo", "lene", "oskar"};
const std::vector<std::string> kChatLines = {
    "Morning all!",
    "Who plays tonight?",
    "Me, after dinner",
    "Found a nine-letter word 🎉",
    "Show off 😄",
    "We are third this week",
    "Two more wins and we move up",
    "I'm on it",
    "Lost to a bot again...",
    "Their creativity is scary",
    "Use the extra time, it helps",
    "Good tip, thanks",
    "Who has chips left?",
    "Only 20, waiting for the refill",
    "Next hour then",
    "Good luck everyone",
    "See you in the league",
};

// The stretches of path that the walks share. An ASSERT inside a helper ends that helper alone;
// the walk that called it goes on from wherever the app stands, so the first failure reported is
// the one to read.
class EveryScreenWalk : public EveryScreen {
protected:
    /// Other players found teams in the language of the board, enough to fill more than a screen of open teams.
    [[nodiscard]] std::vector<Backend::UserId> FoundOtherTeams()
    {
        // The ids are given back in the order of kFoundedTeams, so that a walk can choose founders
        // by position.
        std::vector<Backend::UserId> founders;
        backend.Transact([&](Backend::World& world) {
            for (int i = 0; i < kFoundedTeams.size(); ++i) {
                Backend::User founder;
                founder.id = Backend::Users::NextPersonId(world);
                founder.name = kFounders[i];
                founder.email = founder.name + "@example.org";
                founder.avatarId = 3 + 2 * i;
                Backend::Users::Save(world, founder);
                Backend::Team team;
                team.name = kFoundedTeams[i].toStdString();
                team.description = "Everyone is welcome.";
                // Steps of three, wrapped at 20, keep the icons within 1001 to 1020 and all
                // different for nine teams: the first gets 1003, the sixth 1018, the seventh wraps
                // to 1001.
                team.icon = 1001 + (2 + 3 * i) % 20;
                // Read from the app at the time of the call, so the app's language must be settled
                // by then.
                team.language = FilePersistantManager::GetCurrentLanguage();
                Backend::Membership::Found(world, founder.id, team);
                founders.push_back(founder.id);
            }
        });
        return founders;
    }

    /// Those players join the team of the player, leaving their own.
    void JoinPlayersTeam(const std::vector<Backend::UserId>& players)
    {
        // The player has to be in a team already. The joins are written on the backend only: the
        // app shows them after it reads the team again or restarts.
        const auto anna = backend.IdOf("anna");
        backend.Transact([&](Backend::World& world) {
            const Backend::TeamId team = Backend::Teams::GetOf(world, anna).id;
            for (const Backend::UserId player : players)
                Backend::Membership::Join(world, team, player);
        });
    }

    /// From home through the team introduction, pictured under that name if one is given, to the open teams.
    void OpenTeamFinder(const QString& shot = {})
    {
        ASSERT_TRUE(SeesText("TEAM_MAIN_CELL_TITLE", 90s));
        Wait(1s);
        TapText("TEAM_MAIN_CELL_TITLE");
        // The introduction is expected at every call, also for a player who had a team and left
        // it.
        ASSERT_TRUE(Reaches("TeamTutorialView"));
        // A walk that comes here a second time gives no name, and so takes no second picture.
        if (!shot.isEmpty()) {
            Wait(1s);
            Shot(shot);
        }
        Tap("JoinTeamIntro");
        ASSERT_TRUE(Reaches("TeamJoinView"));
    }

    /// From the guided round's popup through its two given words and free play to its statistics.
    void PlayTheTutorial()
    {
        ASSERT_TRUE(Reaches("TutorialIntroView"));
        Wait(0.5s);
        Shot("tutorial-intro");
        TapText("Play");
        ASSERT_TRUE(Reaches("TutorialGameView"));
        const TutorialViewController& tutorial = TutorialViewController::Get();
        // The two given words are stored as tile ids, which fit only the board of their own
        // language, so the board is chosen by the language the app holds now.
        const TutorialBoard& board = TutorialBoards::ForLanguage(FilePersistantManager::GetCurrentLanguage());
        ASSERT_TRUE(Eventually([&] { return tutorial.IsPopupVisible(); }));
        Wait(1s);
        Shot("tutorial-first-word");
        // The finger is waited for before each given word, so that the trace comes when the
        // tutorial asks for it and not while the popup is still up.
        ASSERT_TRUE(Eventually([this] { return Find("TutorialCursor")->isVisible(); }));
        Wait(0.7s);
        Shot("tutorial-cursor");
        TraceTiles(board.firstWordIDs);
        ASSERT_TRUE(Eventually([this] { return Find("TutorialCursor")->isVisible(); }));
        TraceTiles(board.secondWordIDs);
        ASSERT_TRUE(Eventually([&] { return tutorial.IsPopupVisible(); }));
        Wait(1s);
        Shot("tutorial-free-play-popup");
        // A plain touch on the screen, not a button, takes the popup away; the short wait lets
        // that happen before the first trace.
        TouchDown({320, 300});
        TouchUp();
        Wait(0.1s);
        // Words that the record holds as found are skipped, so these three are new ones.
        TraceWords(3);
        Shot("tutorial-free-play");
        WaitForTimeOut();
        ASSERT_TRUE(Reaches("GameOverView"));
        Wait(8s);
        Shot("tutorial-results");
        // An achievement lying over the results would be in the way of the tap that follows.
        CloseAchievements();
        TapText("Tap to continue");
        // The tutorial's words may be enough for the first level, which the round after it then does not reach.
        PictureLevelUpIfShown("level-up", 3s);
        ASSERT_TRUE(Reaches("StatsView"));
        Wait(1s);
        ShotUnderAchievements("tutorial-stats", "StatsView");
    }

    /// A level reached shows its screen after the results: pictured, and closed.
    void PictureLevelUpIfShown(const QString& name, Engine::Seconds patience)
    {
        // No level-up within the patience is not a failure: the walk simply goes on to the
        // statistics.
        if (Eventually([] { return TopScreen() == "LevelUpView"; }, patience)) {
            Wait(3s);
            Shot(name);
            TapText("Continue");
        }
    }

    /// Plays a round from the screen that opened it, through its results and level-up to its statistics. With
    /// `longestWord`, the board's longest word is traced too.
    void PlayRoundWithShots(const QString& prefix, int words, bool longestWord = false)
    {
        ASSERT_TRUE(Reaches("GameView"));
        Wait(1s);
        // Traced ahead of the others, so that it is found whatever the best-scoring words are.
        // TraceWords then drops it as found already, so with 8 words asked for, up to nine are
        // traced in all.
        if (longestWord)
            TraceLongestWord();
        TraceWords(words);
        // Taken while the round still runs; once the clock is down, the board gives way to the
        // results.
        Shot(prefix + "round");
        WaitForTimeOut();
        ASSERT_TRUE(Reaches("GameOverView"));
        Wait(8s);
        Shot(prefix + "results");
        CloseAchievements();
        TapText("Tap to continue");
        PictureLevelUpIfShown(prefix + "level-up", 4s);
        ASSERT_TRUE(Reaches("StatsView"));
        Wait(3s);
        // Achievements due by now cover the statistics; each is pictured and closed before the
        // statistics are.
        ShotUnderAchievements(prefix + "stats", "StatsView");
    }
};

// The one walk that starts at the login screen and goes through the forms; the others register
// without them.
TEST_P(EveryScreenWalk, FromTheLoginFormsThroughTheTutorialToAPlayedRound)
{
    LaunchApp();
    // Taken at once, as any wait could let the login screen replace the splash.
    Shot("splash");
    ASSERT_TRUE(Reaches("LoginView"));
    Wait(1s);
    Shot("login");
    Tap("OpenLogin");
    Wait(1s);
    Shot("login-form");
    TapText("Forgot password?");
    Wait(1s);
    Shot("login-reset");
    TapText("Back");
    Wait(1s);
    TapText("Back");
    Wait(1s);

    // Registering leads to the pages of how to play, and from them into the guided round.
    TapText("Create account");
    Wait(1s);
    Shot("register-form");
    Tap("RegisterName");
    Type("anna");
    // Tab and Return each move on to the next field, so only the first field is tapped: name,
    // password, then the e-mail address.
    PressKey(Qt::Key_Tab);
    Type("secret");
    PressKey(Qt::Key_Return);
    Type("player@example.org");
    Tap("RegisterButton");
    ASSERT_TRUE(Reaches("TutorialView"));
    Wait(1s);
    Shot("how-to-play");
    // The opening page is pictured above, without a number; four taps bring pages 2 to 5.
    for (int page = 2; page <= 5; ++page) {
        Tap("TutorialNext");
        Wait(1s);
        Shot(QString("how-to-play-%1").arg(page));
    }
    // The round is offered on every page; once it is over, back leads home.
    Tap("TutorialPlayRound");
    PlayTheTutorial();
    BackTo("MainView");
    // Home offers the puzzle book once, in Swedish.
    if (EventuallySees("OfferPopup", 3s)) {
        Wait(1s);
        Shot("home-book-offer");
        Tap("CloseOffer");
        // The offer has to be gone before home is pictured and its buttons are tapped.
        ASSERT_TRUE(Eventually([this] { return !Sees("OfferPopup"); }));
    }
    Wait(2s);
    Shot("home-new-player");

    // The ways to a new game.
    Tap("NewGameButton");
    ASSERT_TRUE(Reaches("NewGameView"));
    Wait(1s);
    Shot("new-game");
    Tap("InfoButton");
    ASSERT_TRUE(Reaches("InfoPopupView"));
    Wait(1s);
    Shot("new-game-info");
    Tap("InfoBubbleClose");
    ASSERT_TRUE(Reaches("NewGameView"));
    const QList<std::pair<const char*, const char*>> ways = {{"NEW_GAME_FRIENDS", "VorlexFriendsView"},
                                                             {"NEW_GAME_FACEBOOK", "FacebookInvitesView"},
                                                             {"NEW_GAME_PREVIOUS", "PreviousOpponentsView"}};
    // The first of each pair is a text key, tapped as it reads in the device's language; the
    // second is the objectName of the screen it opens. Every pass ends on the new game screen,
    // where the next title is to be found.
    for (const auto& [title, screen] : ways) {
        TapText(title);
        ASSERT_TRUE(Reaches(screen));
        Wait(2s);
        // The picture is named after the screen in small letters, as vorlexfriendsview.
        Shot(QString(screen).toLower());
        // Friends on the social network are asked for through its own login sheet.
        if (Sees("Cancel")) {
            Tap("Cancel");
            Wait(1s);
        }
        BackTo("NewGameView");
    }
    // The game's first round brings the first level, unless the guided round has: its board holds a long word.
    DealALongWordNext(FilePersistantManager::GetCurrentLanguage());
    Tap("RandomOpponent");
    ASSERT_TRUE(Reaches("MainView"));
    // Home can be on top before the new game has arrived, so the cached list is asked until it
    // holds one.
    ASSERT_TRUE(Eventually([] { return !Vantorra::GameMethods::GetAllGameListsFromCache().Games.empty(); }, 60s));
    Wait(2s);
    Shot("home-one-game");

    // The game's summary, its chat and a round, with the replay of it.
    Preferences::Get().SetInt("developmentScoreMultiplier", 200);
    // Given before the round is played, so that the replay is already owned when its button is
    // tapped on the statistics.
    Own(Vantorra::GameFeature::Replay);
    Tap("GameCard");
    ASSERT_TRUE(Reaches("GameSummaryView"));
    ASSERT_TRUE(Eventually([this] { return Sees("PlayRound"); }, 90s));
    Wait(1s);
    Shot("summary");
    Tap("HeaderChat");
    ASSERT_TRUE(Reaches("ChatView"));
    Wait(1s);
    Shot("chat-empty");
    // Enough lines, each answered by the opponent, for the chat to scroll on the tablet too.
    const QStringList lines = {"Good luck!",
                               "Your last board was a tough one, I only found a handful of long words on it.",
                               "Do you play every evening?",
                               "Ha, I missed that one completely.",
                               "The bonus tiles in the corner are mine this time!",
                               "Rematch after this game?",
                               "Deal. Same language?",
                               "See you in round two."};
    for (const QString& line : lines) {
        Tap("ChatDraft");
        Type(line);
        TapText("SEND");
        // Taken from the backend's own delay plus a second, so the answer is in before the next
        // line is typed, also if that delay is changed. Eight lines with their answers make
        // sixteen messages.
        Wait(Backend::SampleOpponents::kReplyDelay + 1s);
    }
    // The lines read leave requests behind, which the round's result would otherwise wait for.
    Wait(3s);
    Shot("chat");
    BackTo("GameSummaryView");
    Tap("PlayRound");
    // With an empty prefix the pictures are called round, results, level-up and stats.
    PlayRoundWithShots("", 8, true);
    // What the round completed may show over the statistics at any moment; it is closed first.
    ASSERT_TRUE(Eventually([this] {
        // This condition acts as well as looks. Every pass taps once, either closing an
        // achievement or pressing the replay button, and then gives the app two seconds; if a
        // popup gets in before the replay opens, the next pass closes it and tries again.
        if (TopScreen() == "ReplayView")
            return true;
        Tap(TopScreen() == kAchievementDetails ? "AchievementClose" : "ReplayButton");
        Wait(2s);
        return false;
    })) << "on top is "
        << TopScreen().toStdString();
    ASSERT_TRUE(Reaches("ReplayView"));
    Wait(6s);
    Shot("replay");
    BackTo("MainView");

    // The round began an achievement, whose row in the profile opens its details.
    Tap("PlayerBar");
    ASSERT_TRUE(Reaches("ProfileView"));
    Tap("AchievementsTab");
    Wait(1s);
    auto* achievements = Find<Engine::Table>("AchievementTable");
    // Which row opens details is not taken for granted: the first four are tapped in turn until
    // the details come up, and the assertion below fails if none did.
    for (int row = 0; row < 4 && TopScreen() != kAchievementDetails; ++row) {
        Tap(achievements->CellForRow(row)->Item());
        Wait(1s);
    }
    ASSERT_EQ(TopScreen(), kAchievementDetails);
    Shot("achievement-details");
    Tap("AchievementClose");
    BackTo("MainView");

    // At level three, after enough rounds, home asks once for the phone's state.
    Preferences::Get().SetInt(GameController::RoundCountKey(), 1000);
    // The round count is stored first, so that it is in place when Promote launches the app again.
    // The restart ends on the popup and not at home, which is why Promote is told what to expect.
    Promote(3, 0, 0, 0, "GamePausePopupView");
    Wait(1s);
    Shot("game-pause-popup");
    Tap("GamePauseLater");
    ASSERT_TRUE(Reaches("MainView"));

    // A screen that was reached but never pictured counts as missing. GoogleTest builds a new
    // fixture for each test, so the pictures of one walk do not count for another.
    ExpectShown(kAccountAndAGame);
}

// Starts past the forms with a high level, then visits the profile, the settings and the shop from
// home, coming back there between them.
TEST_P(EveryScreenWalk, ProfileRankingsAchievementsSettingsHelpAndTheShop)
{
    LaunchAsNewPlayer("anna");
    // Level 40, no coins and 70 ink. The shop part below needs the player to be short of both ink
    // and coins for what it taps; a larger gift could turn an expected offer into a purchase.
    Promote(40, 0, 70);
    Own(Vantorra::GameFeature::StatsPack1);

    // The profile's tabs, an achievement, and another player's profile from the rankings.
    Tap("PlayerBar");
    ASSERT_TRUE(Reaches("ProfileView"));
    Wait(2s);
    // The player has no ranking to chart yet, so the picture holds the chart's empty state.
    EXPECT_TRUE(Sees("RankingChartEmpty"));
    Shot("profile-statistics");
    Tap("TopListTab");
    // The tab opens before its rows have come; the table is looked up afresh on every try until it
    // has some.
    ASSERT_TRUE(Eventually([this] { return Find<Engine::Table>("TopListTable")->NumberOfRows() > 0; }));
    Wait(1s);
    Shot("profile-rankings-friends");
    Tap("AchievementsTab");
    Wait(1s);
    Shot("profile-achievements");
    Tap("RewardsTab");
    Wait(1s);
    Shot("profile-rewards");
    Tap("StatsTab");
    Wait(1s);
    ScrollTo("GameStatisticsRow");
    Tap("GameStatisticsRow");
    ASSERT_TRUE(Reaches("GameStatisticsView"));
    Wait(2s);
    Shot("game-statistics");
    BackTo("ProfileView");
    Tap("TopListTab");
    Wait(1s);
    TapUpper("RANKING_BUTTON_GLOBAL");
    auto* rankings = Find<Engine::Table>("TopListTable");
    // Row 1, tapped below for another player's profile, must exist by then, so more than two rows
    // are waited for.
    ASSERT_TRUE(Eventually([&] { return rankings->NumberOfRows() > 2; }));
    Wait(1s);
    Shot("profile-rankings");
    Tap(rankings->CellForRow(1)->Item());
    ASSERT_TRUE(Reaches("PlayerDetailView"));
    Wait(2s);
    Shot("player-detail");
    // Inviting that player leaves a card at home that lists the invitations.
    Tap("PlayerPlay");
    ASSERT_TRUE(EventuallySees("MessageChoicePopup"));
    Wait(1s);
    Shot("player-invite");
    // Chosen by its place among the popup's buttons. The pending invitation looked for at home
    // depends on this being the one that sends it, so a new button order in the popup would change
    // what this walk does.
    Tap(Find<QQuickItem>("MessageChoicePopup")->findChildren<Engine::Button*>().at(0));
    Wait(2s);
    BackTo("MainView");
    ASSERT_TRUE(SeesText("Pending game invitations", 30s));
    Wait(1s);
    TapText("Pending game invitations");
    ASSERT_TRUE(Reaches("InvitedListView"));
    Wait(1s);
    Shot("invited-list");
    BackTo("MainView");

    // Settings and their screens.
    Tap("HeaderSettings");
    ASSERT_TRUE(Reaches("SettingsView"));
    Wait(1s);
    Shot("settings");
    Tap("AccountSettings");
    ASSERT_TRUE(Reaches("SettingsAccountView"));
    Wait(1s);
    Shot("settings-account");
    Tap("AvatarsMales");
    ASSERT_TRUE(Reaches("SettingsAvatarSelectionView"));
    Wait(1s);
    Shot("settings-avatars");
    // Two screens back, past the account settings: BackTo keeps going until the settings are on
    // top.
    BackTo("SettingsView");
    Tap("NotificationSettings");
    ASSERT_TRUE(Reaches("SettingsNotificationView"));
    Wait(1s);
    Shot("settings-notifications");
    BackTo("SettingsView");
    TapText("Blocked users");
    ASSERT_TRUE(Reaches("BlockedUsersView"));
    Wait(1s);
    Shot("settings-blocked-users");
    BackTo("SettingsView");
    // This row and the ones tapped after it lie further down the list, and a tap needs them in
    // view.
    ScrollTo("About");
    Tap("About");
    ASSERT_TRUE(Reaches("AboutVorlexView"));
    Wait(1s);
    Shot("settings-about");
    BackTo("SettingsView");
    ScrollTo("GiveUsRating");
    Tap("GiveUsRating");
    ASSERT_TRUE(Reaches("RateUsPopup"));
    Wait(1s);
    Shot("rate-us");
    TapText("Maybe later");
    ASSERT_TRUE(Reaches("SettingsView"));
    ScrollTo("HelpCenter");
    Tap("HelpCenter");
    // The help center is a layer, so it is looked for by sight; Reaches waits on the navigation's
    // top screen, which stays SettingsView underneath.
    ASSERT_TRUE(EventuallySees("HelpCenterView"));
    Wait(3s);
    Shot("help-center");
    Tap("HelpCenterDone");
    Wait(1s);
    BackTo("MainView");

    // The shop, its offers when ink or coins are short, and the wallpapers.
    Tap("HeaderStore");
    ASSERT_TRUE(Reaches("ShopView"));
    Wait(1s);
    Shot("shop");
    ScrollTo("BuyAllWords");
    Shot("shop-features");
    Tap("BuyAllWords");
    ASSERT_TRUE(EventuallySees("OfferPopup"));
    Wait(1s);
    Shot("offer-ink");
    Tap("CloseOffer");
    // Until the offer is gone it lies over the shop that is to be scrolled next.
    ASSERT_TRUE(Eventually([this] { return !Sees("OfferPopup"); }));
    ScrollTo("BuyInkBottleUpgrade");
    Tap("BuyInkBottleUpgrade");
    ASSERT_TRUE(EventuallySees("OfferPopup"));
    Wait(1s);
    Shot("offer-coins");
    Tap("CloseOffer");
    ASSERT_TRUE(Eventually([this] { return !Sees("OfferPopup"); }));
    ScrollTo("BuyWallpapers");
    Shot("shop-more");
    Tap("BuyWallpapers");
    ASSERT_TRUE(Reaches("WallpaperView"));
    Wait(1s);
    Shot("wallpapers");
    BackTo("MainView");

    ExpectShown(kProfileSettingsAndShop);
}

// Goes through one tournament in order: introduction, first round, standings, the end of the week
// and the prize. The same cell at home opens a different screen at each stage.
TEST_P(EveryScreenWalk, ATournamentWeekFromItsBoostersToThePrize)
{
    LaunchAsNewPlayer("anna");
    Promote(10);
    ASSERT_TRUE(SeesText("TOURNAMENT_MENU_CELL_TITLE", 60s));
    Wait(1s);
    TapText("TOURNAMENT_MENU_CELL_TITLE");
    ASSERT_TRUE(Reaches("TournamentBoostersTutorialPopup"));
    // Pictured as tournament-boosters-1 to tournament-boosters-3; the tap after the third closes
    // the popup and uncovers the overview.
    ShotPages("tournament-boosters-", 3, "BoostersTutorialNext");
    ASSERT_TRUE(Reaches("TournamentOverviewView"));
    Wait(2s);
    Shot("tournament-welcome");
    Tap("PlayTournament");
    PlayRoundWithShots("tournament-", 6);
    // Looked for on the statistics, where the round's helper has left the app.
    ASSERT_TRUE(Sees("ClimbingPanel"));
    BackTo("MainView");
    Wait(1s);
    Shot("home-tournament");
    TapText("TOURNAMENT_MENU_CELL_TITLE");
    // No boosters popup this time: it was gone through on the first visit, and the cell now leads
    // straight to the overview.
    ASSERT_TRUE(Reaches("TournamentOverviewView"));
    Wait(4s);
    Shot("tournament-overview");
    BackTo("MainView");
    Tap("TournamentShortcut");
    ASSERT_TRUE(Reaches("TournamentTopListView"));
    Wait(2s);
    Shot("tournament-top-list");
    BackTo("MainView");

    // Lets the tournament played above run out. What counts for the next tap is that the app knows
    // it, so the app's own helper is asked instead of waiting a fixed time.
    SkipTime(std::chrono::days(7));
    ASSERT_TRUE(Eventually([] { return TournamentHelper::IsTournamentFinished(); }, 90s));
    Wait(2s);
    TapText("TOURNAMENT_MENU_CELL_TITLE");
    // With the tournament over, the cell opens the reward in place of the overview.
    ASSERT_TRUE(Reaches("TournamentRewardView"));
    Wait(3s);
    Shot("tournament-prize");
    Tap("ClaimPrize");
    ASSERT_TRUE(Reaches("MainView"));

    ExpectShown(kTournament);
}

// The player's team passes through its whole life here: founded, joined by others, edited and
// left, before the player joins one that already has members. The later steps rely on the two
// founders who join midway.
TEST_P(EveryScreenWalk, FindingCreatingLeadingAndJoiningATeam)
{
    LaunchAsNewPlayer("anna");
    Promote(10, 0, 20, 50);
    // Founded before the finder is opened, so that the list it loads holds these teams.
    const std::vector<Backend::UserId> founders = FoundOtherTeams();
    OpenTeamFinder("team-intro");
    ASSERT_TRUE(Eventually([this] { return Sees("TeamJoinRowName"); }, 30s));
    Wait(1s);
    Shot("team-join");
    Tap("TeamSearchField");
    Type("zzqx nobody");
    Tap("FindTeam");
    // No team matches the search text, so the rows going away is the sign that the search has been
    // answered.
    ASSERT_TRUE(Eventually([this] { return !Sees("TeamJoinRowName"); }, 30s));
    Wait(1s);
    Shot("team-join-none-found");

    // A team of the player's own: its shirt and language, then its hub.
    ScrollTo("CreateTeamRow");
    Tap("CreateTeamRow");
    ASSERT_TRUE(Reaches("TeamCreateView"));
    Wait(1s);
    Shot("team-create");
    Tap("TeamShirt");
    ASSERT_TRUE(Reaches("TeamSelectShirtView"));
    Wait(1s);
    Shot("team-shirts");
    // The tenth button of the screen, chosen by place. It has to be a shirt, as picking one is
    // what leads back to the form.
    Tap(Find<QQuickItem>("TeamSelectShirtView")->findChildren<Engine::Button*>().at(9));
    ASSERT_TRUE(Reaches("TeamCreateView"));
    Tap("TeamLanguage");
    ASSERT_TRUE(Reaches("LanguagePickerView"));
    Wait(1s);
    Shot("team-language");
    // Left by going back, without picking a language, so the form keeps the one it had.
    BackTo("TeamCreateView");
    Tap("TeamNameField");
    Type("Night Owls");
    Tap("TeamDescriptionField");
    Type("We hoot at midnight");
    Wait(0.5s);
    Shot("team-create-filled");
    Tap("SaveTeam");
    ASSERT_TRUE(Reaches("TeamView"));
    // The hub can show before its league has been read. The pointer is null until then, and the
    // league tab further down uses it without asking again.
    ASSERT_TRUE(Eventually([] { return Vantorra::TeamplayMethods::teamLeague() != nullptr; }));
    Wait(2s);
    Shot("team-hub");
    TapUpper("Invite");
    ASSERT_TRUE(Reaches("TeamInviteView"));
    Wait(1s);
    Shot("team-invite");
    Tap("InviteVorlexFriends");
    ASSERT_TRUE(Reaches("TeamInviteFriendsView"));
    Wait(2s);
    // The player has no friends yet; the first is added after this picture, which therefore has to
    // come before.
    EXPECT_TRUE(Sees("TeamInviteNobody"));
    Shot("team-invite-friends");
    Tap("CloseTeamInviteFriends");
    ASSERT_TRUE(Reaches("TeamView"));

    // A friend below the level of team play, who is told from which level she can join.
    const auto anna = backend.IdOf("anna");
    backend.Transact([&](Backend::World& world) {
        Backend::User maya;
        maya.id = Backend::Users::NextPersonId(world);
        maya.name = "maya";
        maya.email = "maya@example.org";
        Backend::Users::Save(world, maya);
        // The stored player is read, given the friend and saved whole within the same transaction
        // as the friend, so nothing else about the player changes. Her own friend list is left as
        // it is, and so is the level she starts with.
        Backend::User player = Backend::Users::Get(world, anna);
        player.friends.insert(maya.id);
        Backend::Users::Save(world, player);
    });
    Wait(1s);
    // The invitation screens are opened anew, so that they show the friend added since the last
    // visit.
    TapUpper("Invite");
    ASSERT_TRUE(Reaches("TeamInviteView"));
    Tap("InviteVorlexFriends");
    ASSERT_TRUE(Reaches("TeamInviteFriendsView"));
    // Taken from the configuration, so the sentence expected below follows the level set there.
    const int teamLevel = Vantorra::GameConfigurationMethods::GetLevelForFeature(Vantorra::GameFeature::TeamPlay);
    EXPECT_TRUE(EventuallySees(
        Framewell::Localize("TEAM_FRIEND_FROM_LEVEL", Framewell::LocalizationManager::Integer(teamLevel))));
    Wait(1s);
    Shot("team-invite-friend-below-level");
    Tap("CloseTeamInviteFriends");
    ASSERT_TRUE(Reaches("TeamView"));
    TapUpper("TEAM_TAB_LEAGUE");
    Wait(1s);
    Shot("team-league");
    const auto& teams = Vantorra::TeamplayMethods::teamLeague()->teams;
    // The player's own team may stand first: then the second is taken, so the league needs at
    // least two teams.
    const auto other = teams[0]->name == "Night Owls" ? teams[1] : teams[0];
    // The league shows names in capitals, and capitals depend on the locale: in Turkish an i
    // becomes İ. The name is therefore raised by the device's locale before it is looked for.
    Tap(QLocale(LanguageTag()).toUpper(other->name));
    ASSERT_TRUE(Reaches("TeamInfoView"));
    Wait(1s);
    Shot("team-popup");
    Tap("CloseTeamInfo");
    ASSERT_TRUE(Reaches("TeamView"));
    TapUpper("TEAM_TAB_MY_TEAM");
    Wait(1s);
    // Two of them join, and talk more than a screen holds.
    JoinPlayersTeam({founders[0], founders[1]});
    backend.Transact([&](Backend::World& world) {
        // After the joining above, this founder's team is the player's team, no longer the one
        // founded earlier.
        const Backend::Team team = Backend::Teams::GetOf(world, founders[0]);
        // The two speakers take turns by line number: of the 17 lines the first founder says nine
        // and the second eight.
        for (std::size_t line = 0; line < kChatLines.size(); ++line)
            Backend::TeamChat::Say(world, team, founders[line % 2], kChatLines[line]);
    });
    // The app has no part in what was just written on the backend, so it is asked to read the team
    // again. Three members, the player and the two who joined, tell that the answer is the new
    // one.
    Vantorra::TeamplayMethods::ReadMyTeam();
    ASSERT_TRUE(Eventually([] { return Vantorra::TeamplayMethods::team()->members.size() == 3; }, 30s));
    Tap("TeamChatButton");
    ASSERT_TRUE(Reaches("ChatView"));
    Tap("ChatDraft");
    Type("Hello team");
    TapText("SEND");
    Wait(2s);
    Shot("team-chat");
    BackTo("TeamView");
    Tap("TeamSettingsButton");
    ASSERT_TRUE(Reaches("TeamSettingsView"));
    Wait(1s);
    Shot("team-settings");
    Tap("EditTeam");
    // Editing opens the same screen as founding a team; it is pictured under another name and
    // closed without saving.
    ASSERT_TRUE(Reaches("TeamCreateView"));
    Wait(1s);
    Shot("team-edit");
    Tap("CloseTeamCreate");
    ASSERT_TRUE(Reaches("TeamSettingsView"));
    Tap("TeamTutorial");
    ASSERT_TRUE(Reaches("TeamStaticTutorialView"));
    ShotPages("team-tutorial-", 8, "TeamTutorialNext", 0.5s);
    ASSERT_TRUE(Reaches("TeamSettingsView"));
    Tap("LeaveTeam");
    Wait(1s);
    Shot("team-leave");
    // The first button is the one that confirms leaving, as the arrival at home shows.
    Tap(Find<QQuickItem>("MessageChoicePopup")->findChildren<Engine::Button*>().at(0));
    ASSERT_TRUE(Reaches("MainView"));

    // Joining a team that has members, and one of them.
    OpenTeamFinder();
    ASSERT_TRUE(Eventually([this] { return Sees("TeamJoinRowName"); }, 30s));
    Wait(1s);
    // A full team offers no joining.
    QStringList names;
    // The names are copied before anything is scrolled or tapped, so the loop does not hold on to
    // rows that the list may rebuild meanwhile.
    for (const auto* row : Find("TeamJoinView")->findChildren<QQuickItem*>("TeamJoinRowName"))
        names.append(row->property("text").toString());
    for (const QString& name : names) {
        // The teams of the sample players, whose members the walk pictures.
        if (kFoundedTeams.contains(name) || name == "Night Owls")
            continue;
        ScrollTo(name);
        Tap(name);
        ASSERT_TRUE(Reaches("TeamInfoView"));
        Wait(1s);
        // Ends the loop with the popup still open, as the picture and the tap on joining need it;
        // a team without that button is closed and the next one tried.
        if (Sees("JoinTeam"))
            break;
        Tap("CloseTeamInfo");
        ASSERT_TRUE(Reaches("TeamJoinView"));
    }
    Shot("team-popup-join");
    Tap("JoinTeam");
    ASSERT_TRUE(Reaches("TeamView"));
    Wait(2s);
    Shot("team-hub-joined");
    // The first member who is not the player is enough, since one member's details are all that is
    // to be pictured.
    for (const auto& member : Vantorra::TeamplayMethods::team()->members)
        if (!member.Is(anna)) {
            Tap(member.user->username.value_or(QString()));
            break;
        }
    ASSERT_TRUE(Reaches("TeamMemberInfoView"));
    Wait(1s);
    Shot("team-member");
    Tap("CloseTeamMember");
    ASSERT_TRUE(Reaches("TeamView"));

    ExpectShown(kTeams);
}

// Needs a win in the team game and a league week that ends with a reward and a promotion. The win
// is played for; the week and the division are set from outside.
TEST_P(EveryScreenWalk, ATeamGameItsBoostersAndTheLeagueWeekToItsReward)
{
    LaunchAsNewPlayer("anna");
    // Fewer chips than the highest bet, and than a full stock.
    Promote(10, 0, 40, -60);
    OpenTeamFinder();
    ScrollTo("CreateTeamRow");
    Tap("CreateTeamRow");
    ASSERT_TRUE(Reaches("TeamCreateView"));
    Tap("TeamNameField");
    Type("Night Owls");
    Tap("SaveTeam");
    ASSERT_TRUE(Reaches("TeamView"));
    ASSERT_TRUE(Eventually([] { return Vantorra::TeamplayMethods::teamLeague() != nullptr; }));
    Wait(1s);

    Tap("TeamPlay");
    ASSERT_TRUE(Reaches("ChooseOpponentView"));
    ASSERT_TRUE(EventuallySees("OpponentName"));
    Wait(2s);
    Shot("team-lobby");
    // A bet above the player's chips offers chip packs.
    Tap("100");
    // The chips taken away at the start put the bet of 100 out of reach; with a fuller stock there
    // would be no offer to picture.
    ASSERT_TRUE(EventuallySees("OfferPopup"));
    Wait(1s);
    Shot("team-chip-packs");
    Tap("CloseOffer");
    ASSERT_TRUE(Eventually([this] { return !Sees("OfferPopup"); }));
    Tap("AcceptTeamGame");
    ASSERT_TRUE(Reaches("TeamplayBoostersTutorialPopup"));
    ShotPages("team-boosters-", 2, "BoostersTutorialNext");
    ASSERT_TRUE(Reaches("TeamGameSummaryView"));
    Wait(1s);
    Shot("team-summary");
    Tap("TimeBoosterButton");
    Wait(1s);
    Shot("team-booster-popup");
    Tap("BoosterPay");
    Wait(1s);
    for (int round = 1; round <= 3; ++round) {
        Tap("PlayTeamRound");
        // Far more words than in the other walks, because the popup expected after the third round
        // is the winner's. The pictures are called team-1-round, team-1-results and so on for each
        // round.
        PlayRoundWithShots(QString("team-%1-").arg(round), 25);
        // After the third round the way back leads to the popup with the result, so the summary is
        // not waited for here.
        if (round == 3)
            break;
        BackTo("TeamGameSummaryView");
        Shot(QString("team-summary-%1").arg(round));
    }
    BackTo("TeamGameWonPopup");
    Wait(5s);
    Shot("team-result");
    Tap("ClaimWinnings");
    ASSERT_TRUE(Reaches("TeamGameSummaryView"));
    Tap("ContinueTeamGame");
    ASSERT_TRUE(Reaches("TeamView"));
    Wait(2s);
    Shot("team-hub-after-game");
    BackTo("MainView");
    // The team fills up before the week ends, so that the reward goes to every member.
    std::vector<Backend::UserId> founders = FoundOtherTeams();
    // One place is the player's own. The cut works for a limit of ten members or fewer, as nine
    // founders are made; with a higher one the list would be padded with ids that belong to
    // nobody.
    founders.resize(Backend::Team::kMaxMembers - 1);
    // Comes before time is skipped, so that these members are in the team when the week closes.
    JoinPlayersTeam(founders);

    // A week on the league has ended; the team is moved up a division, and its reward waits.
    SkipTime(7 * 24h);
    RestartApp();
    // The popup may come up at launch or not, depending on what the app has counted so far; either
    // way the walk goes on to home.
    if (EventuallySees("GamePauseLater", 5s))
        Tap("GamePauseLater");
    ASSERT_TRUE(Reaches("MainView"));
    // The week has to be settled in the app's eyes before the division is touched below, so the
    // claim is waited for first.
    ASSERT_TRUE(Eventually([] { return Vantorra::TeamplayHelper::CanClaimReward(); }, 90s));
    const qint64 teamId = Vantorra::TeamplayMethods::team()->teamId;
    backend.Transact([&](Backend::World& world) {
        auto stored = Backend::Teams::Get(world, teamId);
        // Raised by one on the backend, so that claiming the reward is followed by the promotion
        // popup.
        stored.division += 1;
        Backend::Teams::Save(world, stored);
    });
    Vantorra::TeamplayMethods::ReadMyTeam();
    // Tells the new division from the old for a team that was in division 1: the app then reads 2.
    ASSERT_TRUE(Eventually([] { return Vantorra::TeamplayMethods::team()->division > 1; }, 30s));
    ASSERT_TRUE(SeesText("TEAM_MAIN_CELL_TITLE", 30s));
    Wait(1s);
    TapText("TEAM_MAIN_CELL_TITLE");
    ASSERT_TRUE(Reaches("TeamRewardPopup"));
    Wait(2s);
    Shot("team-league-podium");
    Tap("RewardContinue");
    Wait(2s);
    Shot("team-league-claim");
    Tap("ClaimLeagueReward");
    // Claiming leads to this popup and not back to the hub, because the division has gone up.
    ASSERT_TRUE(Reaches("TeamPromoteDemotePopup"));
    Wait(2s);
    Shot("team-promoted");
    TapText("OK");
    ASSERT_TRUE(Reaches("TeamView"));

    ExpectShown(kTeamGame);
}

/// Every screen of the scene is in a walk or said to be out of reach.
class SceneScreens : public Journey { };

// Keeps the walks' lists honest against the running scene. The walks themselves only prove that
// the screens on their lists were pictured; a screen on no list would go unnoticed without this.
TEST_F(SceneScreens, EachIsInAWalkOrOutOfReach)
{
    LaunchApp();
    // The scene has to be loaded before its screens are gathered, as they are read from live
    // objects.
    ASSERT_TRUE(Reaches("LoginView"));
    const QStringList scene = EveryScreen::ScreensOfTheScene();
    const QStringList walked = kAccountAndAGame + kProfileSettingsAndShop + kTournament + kTeams + kTeamGame;
    QStringList unwalked;
    // This way round finds a screen that the scene has and no walk shows; the loop further down
    // finds a listed name that the scene lacks, as after a screen was renamed.
    for (const QString& screen : scene)
        if (!walked.contains(screen) && !EveryScreen::kOutOfReach.contains(screen))
            unwalked.append(screen);
    EXPECT_TRUE(unwalked.isEmpty()) << "in no walk: " << unwalked.join(", ").toStdString();
    QStringList unknown;
    for (const QString& screen : walked + EveryScreen::kOutOfReach.keys())
        if (!scene.contains(screen))
            unknown.append(screen);
    EXPECT_TRUE(unknown.isEmpty()) << "not in the scene: " << unknown.join(", ").toStdString();
}

/// Each language of the interface on the phone and on the tablet. Under the sanitizers a walk takes several times as
/// long, and the build that runs them walks only the languages of each script and the longest words; the optimised
/// build walks them all.
std::vector<Look> EveryLook()
{
#ifdef __SANITIZE_ADDRESS__
    const QStringList languages = {"en", "de", "ru", "el"};
#else
    const QStringList languages = EveryScreen::Languages();
#endif
    // Each language comes twice, as phone and as tablet. All thirteen languages give 26 looks and
    // the short list gives 8, and each look runs all five walks.
    std::vector<Look> looks;
    for (const QString& language : languages)
        for (const QString device : {"phone", "tablet"})
            looks.push_back({device, language});
    return looks;
}

INSTANTIATE_TEST_SUITE_P(Looks, EveryScreenWalk, testing::ValuesIn(EveryLook()),
                         [](const testing::TestParamInfo<Look>& info) {
                             // Gives names such as phone_en. GoogleTest takes only letters, digits
                             // and underscores in them, so the dash used for the picture folders
                             // would not do.
                             return (info.param.device + '_' + info.param.language).toStdString();
                         });

} // namespace
} // namespace Testing
