/*
 * Runs the home screen while it is in view: showing it subscribes to events and starts a timed
 * refresh, and hiding it undoes both. Refresh asks for the game lists and the team, and the events
 * and answers that follow lead to UpdateTableView, which rebuilds the table from the cache. A
 * round kept from an earlier session holds back invitations, and the popups that OnShown would
 * show, until GameController reports that none is left. OnWillShow must run before OnShown, since
 * several steps act only while m_isInView is set.
 */
#include "home/main/MainViewController.h"

#include "account/login/AccountFollower.h"
#include "account/rateus/IncentivisedRateUsPopupController.h"
#include "framework/emoji/EmojiTextExtension.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/transitions/CustomActivator.h"
#include "game/round/GameController.h"
#include "game/round/GamePausePermissionManager.h"
#include "gameserver/achievements/AchievementHelper.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/host/VantorraHost.h"
#include "gameserver/api/settings/CommonMethods.h"
#include "gameserver/api/teams/TeamplayHelper.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "gameserver/api/tournaments/TournamentHelper.h"
#include "gameserver/api/users/UserMethods.h"
#include "home/main/BookPromotion.h"
#include "home/newgame/NewGameController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Shielded.h"
#include "social/profile/ProfileController.h"
#include "teams/team/TeamTutorialController.h"
#include "teams/team/TeamViewController.h"
#include "teams/tournament/TournamentOverviewController.h"
#include "teams/tournament/TournamentRewardController.h"
#include "teams/tournament/TournamentTopListController.h"

namespace Vorlex {

using namespace Engine;
using namespace Vantorra;
using Framewell::Localize;
using Framewell::NavigationManager;

void MainViewController::Open()
{
    NavigationManager::Instance()->SetViewControllerAsRoot(Get().View());
}

void MainViewController::PutUnderTop()
{
    NavigationManager::Instance()->SetRootUnderTop(Get().View());
}

void MainViewController::Clear()
{
    Get().m_tableView->ResetCellData();
}

void MainViewController::Awake()
{
    ScreenController::Awake();
    m_ptrController->pullToRefreshActivated.Subscribe(this, &MainViewController::Refresh);
    m_invitations->OnTeamJoined.Subscribe(this, &MainViewController::ShowTeamPlayView);
    // Not undone in OnWillHide, so a login can be reported while home is hidden; OnLoggedIn checks
    // m_isInView for that reason.
    UserMethods::RegisterUserLoggedInListener({this, &MainViewController::OnLoggedIn});
}

void MainViewController::OnWillShow()
{
    // Only until the first table is built. Later showings keep the rows they have while fresh
    // lists are on their way.
    if (!m_gameListLoaded)
        SetActive(m_spinningLoader, true);
    // A period of 0 keeps the current value, which starts at 60 seconds.
    if (const double period = CommonMethods::mainRefreshTime(); period != 0)
        m_refreshFrequency = Seconds(period);
    SetTopbarProfile();
    SetChatNotificationTeamPlay();

    // Also without a player, whose login may still be on its way.
    if (std::exchange(m_isInView, true))
        return;
    // Reached only on the first call since the last hide, so a repeated OnWillShow does not
    // subscribe twice.
    GameMethods::GameListRefreshedEvent().Subscribe(this, &MainViewController::OnFreshGameLists);
    CommonMethods::SettingsUpdatedEvent().Subscribe(this, &MainViewController::OnSettingsUpdated);
    UserMethods::PlayerReadEvent().Subscribe(this, &MainViewController::SetTopbarProfile);
    // Requests lost before this subscription are covered by the call of SayWhatWasLost in OnShown.
    if (Vantorra::VantorraHost::IsInitialized())
        Vantorra::VantorraHost::QueueExecutor().StoredRequestsLostEvent.Subscribe(this,
                                                                                  &MainViewController::SayWhatWasLost);
}

void MainViewController::OnShown()
{
    // Gives TryShowPopups one new attempt for this showing.
    _hasTriedToShowPopups = false;
    SayWhatWasLost();
    TellOfRemoval();
    Refresh();
    // Ends the loop of an earlier showing, so that only one RefreshGameLists runs. It must stay
    // ahead of TakeUpKeptRound, whose resume routine it would otherwise stop.
    StopAllRoutines();
    StartRoutine(RefreshGameLists());
    // Without a player the refresh loop still runs, but the kept round, the popups and the cached
    // table are left out. OnLoggedIn refreshes once the login arrives.
    if (!UserMethods::Player())
        return;
    m_isHoldingForKeptRound = TakeUpKeptRound(GameController::Lists::Awaited);
    if (!m_isHoldingForKeptRound) {
        TryShowPopups();
        AchievementHelper::ShowAchievementDetailPopup({});
    }
    // Shows the cached lists at once instead of waiting for the answer to the refresh above.
    OnGameListRefreshed();
}

void MainViewController::OnWillHide()
{
    m_isInView = false;
    StopAllRoutines();
    GameMethods::GameListRefreshedEvent().Unsubscribe(this);
    CommonMethods::SettingsUpdatedEvent().Unsubscribe(this);
    UserMethods::PlayerReadEvent().Unsubscribe(this);
    if (Vantorra::VantorraHost::IsInitialized())
        Vantorra::VantorraHost::QueueExecutor().StoredRequestsLostEvent.Unsubscribe(this);
}

void MainViewController::OnLoggedIn()
{
    if (!m_isInView)
        return;
    SetTopbarProfile();
    Refresh();
}

void MainViewController::SayWhatWasLost()
{
    // A round whose result was lost shows as played until the server's lists say that it is still to play.
    using Vantorra::VantorraHost;
    if (!VantorraHost::IsInitialized() || !VantorraHost::QueueExecutor().TakeLostStoredRequests())
        return;
    View()->ShowPopup(Framewell::SingleButtonAlertData(Localize("STORED_REQUESTS_LOST_TITLE"),
                                                       Localize("STORED_REQUESTS_LOST_TEXT"), Localize("OK")));
}

void MainViewController::TellOfRemoval()
{
    // Tested before the removal is taken, so one that is learned of while home is hidden is kept
    // for the next showing.
    if (!m_isInView)
        return;
    if (const auto team = TeamplayMethods::TakeRemoval()) {
        View()->ShowPopup(Framewell::SingleButtonAlertData(Localize("TEAM_INTRO_TITLE"),
                                                           Localize("TEAM_REMOVED_FROM_X", *team), Localize("OK")));
    }
}

void MainViewController::OnGameListRefreshed()
{
    UpdateTableView();
    if (!m_isHoldingForKeptRound)
        m_invitations->ShowGameInvitePopup(GameMethods::GetAllGameListsFromCache().Invites);
}

void MainViewController::OnFreshGameLists()
{
    // The hold is settled first, so that OnGameListRefreshed can offer the invitations in the same
    // pass.
    EndHoldingForKeptRound(GameController::Lists::Fresh);
    OnGameListRefreshed();
}

// Deals with errors only; fresh lists come in through OnFreshGameLists.
void MainViewController::OnGameListsAnswered(const std::shared_ptr<GameLists>&, const ErrorPtr& error)
{
    // A refresh that fails or is refused may not hold home back for the session: the cached game decides.
    if (error && m_isInView && m_isHoldingForKeptRound) {
        EndHoldingForKeptRound(GameController::Lists::Failed);
        OnGameListRefreshed();
    }
}

// Does nothing when no round is held, so an ordinary refresh does not bring up the popups again.
// When the hold ends, it makes up for those that OnShown skipped.
void MainViewController::EndHoldingForKeptRound(GameController::Lists lists)
{
    if (!m_isHoldingForKeptRound)
        return;
    m_isHoldingForKeptRound = TakeUpKeptRound(lists);
    if (!m_isHoldingForKeptRound) {
        TryShowPopups();
        AchievementHelper::ShowAchievementDetailPopup({});
    }
}

bool MainViewController::TakeUpKeptRound(GameController::Lists lists)
{
    using State = GameController::KeptRoundState;
    const State state = GameController::CheckKeptRound(lists);
    // The check keeps a second report of Ready, say for Awaited and then for Fresh lists, from
    // resuming the same round twice.
    if (state == State::Ready && !m_resumingKeptRound.IsRunning())
        m_resumingKeptRound = StartRoutine(ResumeKeptRound());
    // Every state but None keeps the hold, so home also stays quiet while a Ready round is being
    // resumed.
    return state != State::None;
}

Routine MainViewController::ResumeKeptRound()
{
    // Lets a running navigation action finish before the round is resumed.
    co_await Until([] { return !NavigationManager::Instance()->IsRunningAction(); });
    GameController::ResumeKeptRound();
}

void MainViewController::OnSettingsUpdated()
{
    SetChatNotificationTeamPlay();
    Refresh();
    TryShowPopups();
}

void MainViewController::Refresh()
{
    GameMethods::GetAllGameLists({this, &MainViewController::OnGameListsAnswered});
    if (TeamplayHelper::IsTeamPlayEnabledAndUnlocked())
        TeamplayMethods::ReadMyTeam({this, &MainViewController::TeamUpdated});
}

void MainViewController::TeamUpdated()
{
    TellOfRemoval();
    // The table is rebuilt now with the team just read, and again when the league arrives.
    TeamplayMethods::ReadMyLeague({this, &MainViewController::UpdateTableView});
    UpdateTableView();
}

Routine MainViewController::RefreshGameLists()
{
    while (true) {
        // Waits first, because OnShown has just refreshed. The period is read on each turn, so a
        // new value counts from the next wait. The loop has no end of its own and runs until
        // StopAllRoutines.
        co_await m_refreshFrequency;
        Refresh();
        SetChatNotificationTeamPlay();
        // In case a push of a change that another device made did not arrive.
        AccountFollower::ReadAgain();
    }
}

void MainViewController::UpdateTableView()
{
    SetActive(m_spinningLoader, false);
    // Also set when the rows come from the cache, after which OnWillShow no longer turns the
    // loader on.
    m_gameListLoaded = true;
    m_tableView->SetupCellData();
    SetActive(m_tournamentButton, TournamentHelper::IsTournamentActive());
    m_ptrController->ResetRefresh();
}

void MainViewController::SetTopbarProfile()
{
    const auto player = UserMethods::Player();
    if (!player)
        return;
    m_profileImage->SetImage(player);
    const QString name = player->usernameStripped().value_or("");
    // An empty name is passed on as it is, because FirstCharToUpper throws for it.
    Framewell::EmojiTextExtension::DoEmojiText(m_username, name.isEmpty() ? name : FirstCharToUpper(name));
}

QString MainViewController::FirstCharToUpper(const QString& input)
{
    if (input.isEmpty())
        throw std::invalid_argument("input is null");
    // A character outside the basic plane takes two UTF-16 units, which must stay together. For
    // "anna" the length is 1, giving "A" + "nna"; for a name that starts with an emoji stored as a
    // surrogate pair it is 2.
    const qsizetype first = input.front().isHighSurrogate() && input.size() > 1 ? 2 : 1;
    return Framewell::LocalizationManager::ToUpper(input.first(first)) + input.sliced(first);
}

void MainViewController::SetChatNotificationTeamPlay()
{
    const auto team = TeamplayHelper::IsTeamPlayEnabledAndUnlocked() ? TeamplayMethods::team() : nullptr;
    // Without a team, or with team play locked, the count is 0 and the badge is hidden.
    const int unread = team ? TeamplayHelper::GetNumberOfUnreadChatMessages(team->chatConversation) : 0;
    SetActive(m_chatNotifiationTeamPlay, unread > 0);
    GetComponentInChildren<Label>(m_chatNotifiationTeamPlay)->SetText(Framewell::LocalizationManager::Integer(unread));
}

void MainViewController::TryShowPopups()
{
    if (std::exchange(_hasTriedToShowPopups, true))
        return;
    // The first popup that reports true ends the attempt, so the book promotion gets its turn only
    // when both others report false.
    if (GamePausePermissionManager::TryShowGamePausePopup(false) || IncentivisedRateUsPopupController::TryShowRateUs())
        return;
    BookPromotion::TryShow();
}

void MainViewController::HandleAndroidBackButton()
{
    if (!GetComponent<Framewell::VorlexCustomActivator>(Item())->isActive)
        return;
    // The default of 1 asks the player first; any other value quits at once.
    if (CommonMethods::GetSettingProperty("BackButtonDialogEnabled", 1) != 1) {
        Application::Quit();
        return;
    }
    Framewell::MessageChoiceAlertData question(Localize("QUIT_APPLICATION_TITLE"),
                                               Localize("QUIT_APPLICATION_DESCRIPTION"),
                                               Localize("QUIT_APPLICATION_EXIT_BUTTON"), Localize("Cancel"));
    question.OnConfirm = {this, &Application::Quit};
    View()->ShowPopup(question);
}

void MainViewController::PopTo()
{
    NavigationManager::Instance()->PopToViewController(View());
}

void MainViewController::ShowNewGameView()
{
    Engine::Shielded([&] { NewGameController::Open(); });
}

void MainViewController::ShowProfileView()
{
    Engine::Shielded([&] { ProfileController::Open(); });
}

void MainViewController::ShowTournamentView()
{
    Engine::Shielded([&] {
        // The order decides when more than one state holds, and nothing opens when none does. An
        // active tournament opens the top list here, whereas its card in the table opens the
        // overview.
        if (TournamentHelper::IsTournamentPending()) {
            TournamentOverviewController::isWelcomeView = true;
            TournamentOverviewController::Open();
        } else if (TournamentHelper::IsTournamentFinished()) {
            TournamentRewardController::Open();
        } else if (TournamentHelper::IsTournamentActive()) {
            TournamentTopListController::Open();
        }
    });
}

void MainViewController::ShowTeamPlayView()
{
    Engine::Shielded([&] {
        // Tested here as well because OnTeamJoined also leads to this method, not just a tap.
        if (!TeamplayHelper::IsTeamPlayEnabledAndUnlocked())
            return;
        if (TeamplayHelper::IsInTeam())
            TeamViewController::Open();
        else
            TeamTutorialController::Open();
    });
}

} // namespace Vorlex
