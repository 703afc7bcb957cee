/*
 * Runs the team hub, with one tab for the player's team and one for its league. OnWillShow paints
 * the team, league and chips already at hand and registers the listeners; OnShown then starts the
 * repeated reads. Fresh data comes back through TeamUpdated and LeagueUpdated, and OnWillHide
 * stops it all again. The tabs share m_teamVisible, which says which one is on, and m_team holds
 * the last team received, for the chat button.
 */
#include "teams/team/TeamViewController.h"

#include "account/notifications/NotificationManager.h"
#include "framework/emoji/EmojiTextExtension.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/teams/TeamplayHelper.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "platform/engine/Shielded.h"
#include "teams/games/ChooseOpponentController.h"
#include "teams/games/TeamGameSummaryController.h"
#include "teams/league/TeamPromoteDemotePopup.h"
#include "teams/team/TeamSettingsController.h"

namespace Vorlex {

using namespace Vantorra;
using Engine::Seconds;
using Engine::SetActive;
using Framewell::Localize;
using Framewell::LocalizeCount;
using Framewell::NavigationManager;

void TeamplayTiledBackground::Awake()
{
    // A background set by the layout is kept; otherwise the tiles are drawn on this object's own
    // item.
    if (!m_background)
        m_background = Item();
}

void TeamplayTiledBackground::Update()
{
    if (!m_background)
        m_background = Item();
    // A scale of zero would divide by zero below, so nothing is changed until the scale is
    // positive.
    if (!m_background || textureScale <= 0)
        return;
    // Recomputed on every update, so the tiles keep their size when the item is resized: a width
    // of 600 at scale 200 gives 3 repeats, a width of 800 gives 4.
    m_background->setProperty("uvWidth", m_background->width() / textureScale);
    m_background->setProperty("uvHeight", m_background->height() / textureScale);
}

void TeamViewController::Open()
{
    Get().PushScreen();
}

void TeamViewController::Awake()
{
    ScreenController::Awake();
    m_topButtonsController->LabelsTopButtons("TEAM_TAB_MY_TEAM", "TEAM_TAB_LEAGUE");
    // Subscribed once for the life of the screen, unlike the listeners, which come and go with
    // each showing.
    m_topButtonsController->onLeftClicked.Subscribe(this, &TeamViewController::MyTeamToggleClicked);
    m_topButtonsController->onRightClicked.Subscribe(this, &TeamViewController::LeagueToggleClicked);
}

void TeamViewController::OnWillShow()
{
    m_topButtonsController->ResetButtons();
    // Puts the content back on the team tab to match the buttons just reset; it does nothing if
    // that tab is already on.
    MyTeamToggleClicked();

    if (const auto team = TeamplayMethods::team()) {
        m_team = team;
        m_teamInfo->SetTeamData(*team);
        m_teamInfo->SetPlayerDataTeamView();
        SetActive(m_spinningLoaderBackground, false);
    } else {
        m_teamInfo->ResetTeamData();
        SetActive(m_spinningLoaderBackground, true);
    }
    if (const auto league = TeamplayMethods::teamLeague())
        m_teamInfo->SetLeagueData(*league);
    // Has to come after the team is stored above, because it reads m_team.
    SetChatNotification();
    ShowCachedChips();
    CommerceMethods::UpdateAvailableChips();

    TeamplayMethods::RegisterTeamListener({this, &TeamViewController::TeamUpdated});
    TeamplayMethods::RegisterTeamLeagueListener({this, &TeamViewController::LeagueUpdated});

    Framewell::EmojiTextExtension::DoEmojiText(
        m_playButtonText, Localize(TeamplayHelper::HasActiveTeamGame() ? "TUTORIAL_BUTTON_CONTINUE" : "Play"));
    // The chip rule has the last word: without enough chips there is nothing to play.
    if (m_playButton)
        m_playButton->OnWillShow();
}

void TeamViewController::OnShown()
{
    RefreshTeam();
    // The direct call above asks straight away; this one keeps asking until OnWillHide cancels it.
    InvokeRepeating(&TeamViewController::RefreshTeam, Seconds(1), Seconds(s_refreshFrequency));
    // What another member does reaches the others by a push.
    NotificationManager::PushedEvent().Subscribe(this, &TeamViewController::RefreshTeam);
    TeamPromoteDemotePopup::Open();
}

void TeamViewController::OnWillHide()
{
    // The timer and the push subscription pair with OnShown, the two listeners with OnWillShow.
    // One added there needs its removal here, or a hidden screen would keep being called.
    CancelInvoke(&TeamViewController::RefreshTeam);
    NotificationManager::PushedEvent().Unsubscribe(this);
    TeamplayMethods::UnregisterTeamListener(this);
    TeamplayMethods::UnregisterTeamLeagueListener(this);
}

void TeamViewController::RefreshTeam()
{
    // Nothing is returned here: the answers arrive through the registered listeners.
    TeamplayMethods::ReadMyTeam();
    TeamplayMethods::ReadMyLeague();
}

void TeamViewController::TeamUpdated(const std::shared_ptr<Team>& team)
{
    // Pop takes away the top screen, so popping while the settings are open would close the
    // settings and not the hub.
    if (!team) {
        // Left the team, or removed from it; a screen over the hub keeps it.
        if (NavigationManager::Instance()->IsActiveView(View()))
            NavigationManager::Instance()->Pop();
        return;
    }
    SetActive(m_spinningLoaderBackground, false);
    ShowCachedChips();
    // Stored before SetChatNotification, which counts the unread messages of m_team and not of the
    // argument.
    m_team = team;
    SetChatNotification();
    SetPlayerMatchData();
    m_teamInfo->SetTeamData(*team);
    m_teamInfo->SetPlayerDataTeamView();
}

void TeamViewController::LeagueUpdated(const std::shared_ptr<TeamLeague>& league)
{
    if (!league)
        return;
    m_teamInfo->SetLeagueData(*league);
    // The league rows are rebuilt only while their tab is on. On the team tab the new league
    // reaches just the team info, and LeagueToggleClicked builds the rows when the player
    // switches.
    if (!m_teamVisible && m_leagueView)
        m_leagueView->ShowLeagueView();
}

void TeamViewController::SetChatNotification()
{
    if (m_team && m_chatButtonController)
        m_chatButtonController->SetTeamChatNotification(
            TeamplayHelper::GetNumberOfUnreadChatMessages(m_team->chatConversation), m_team);
}

void TeamViewController::SetPlayerMatchData()
{
    const LeagueStats stats = TeamplayHelper::GetPlayerTeamMember().stats;
    m_playerMatches->SetText(LocalizeCount("TEAM_TABLE_MATCHES_NUMBER", stats.played));
    m_playerWins->SetText(LocalizeCount("TEAM_TABLE_WINS_NUMBER", stats.won));
    m_playerLosses->SetText(LocalizeCount("TEAM_TABLE_LOSSES_NUMBER", stats.lost));
}

void TeamViewController::ShowCachedChips()
{
    if (m_timeUntilRefillText)
        m_timeUntilRefillText->OnChipWalletUpdated(CommerceMethods::GetCachedCommerceWalletChips());
}

void TeamViewController::LeagueToggleClicked()
{
    // A click on the tab already showing is ignored, so its rows are not built again.
    if (!m_teamVisible)
        return;
    SetActive(m_myTeamContent, false);
    SetActive(m_leagueContent, true);
    m_teamVisible = false;
    if (m_leagueView)
        m_leagueView->ShowLeagueView();
}

void TeamViewController::MyTeamToggleClicked()
{
    if (m_teamVisible)
        return;
    SetActive(m_leagueContent, false);
    SetActive(m_myTeamContent, true);
    m_teamVisible = true;
    // The rows are dropped on leaving the tab, since LeagueToggleClicked makes them anew each
    // time.
    if (m_leagueView)
        m_leagueView->DestroyCells();
}

void TeamViewController::ShowChooseOpponentView()
{
    Engine::Shielded([&] {
        // The same test picks the button's text in OnWillShow: "continue" leads to the running
        // game's summary, "play" to the choice of an opponent.
        if (TeamplayHelper::HasActiveTeamGame())
            TeamGameSummaryController::Open();
        else
            ChooseOpponentController::Open();
    });
}

void TeamViewController::ShowTeamInfo()
{
    Engine::Shielded([&] { TeamSettingsController::Open(); });
}

void TeamViewController::TryShowPopup()
{
    TeamPromoteDemotePopup::Open();
}

} // namespace Vorlex
