/*
 * Shows one table that switches between a ranking of friends and the global one. SetupTopListView
 * starts the requests for friends, player stats, Facebook users and the global ranking, and each
 * answer stores its own part, so they may arrive in any order. The friends ranking is rebuilt from
 * its stored parts, while the global one is taken in the order delivered. Row 0 holds the tabs in
 * both lists, so the person at index n sits at row n + 1.
 */
#include "social/people/TopListContentController.h"

#include "account/facebook/FacebookIntegration.h"
#include "account/login/LoginFacebookCellContoller.h"
#include "connector/environment/FilePersistantManager.h"
#include "framework/core/Debug.h"
#include "framework/core/Numbers.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/statistics/StatisticMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "home/header/TopBarButtonsController.h"
#include "platform/engine/scene/Scene.h"
#include "social/people/TopListCells.h"

namespace Vorlex {

using namespace Engine;
using TessaroConnector::ErrorPtr;
using Vantorra::UserMethods;
using Vantorra::VorlexUser;

namespace {

using People = std::vector<std::shared_ptr<VorlexUser>>;

// Dereferences the entries, so the list must hold no nulls; GotMyVorlexFriendsCallback and
// RebuildFriendsRanking filter them out beforehand.
bool HoldsFacebookId(const People& people, const VorlexUser& user)
{
    return std::ranges::any_of(people, [&](const auto& entry) { return entry->facebookId == user.facebookId; });
}

} // namespace

void TopListContentController::SetupTopListView()
{
    m_tableView->SetDataSource(this);
    // Setup can run again on the same table. Dropping the earlier subscription keeps OnCellBuilt
    // from running twice for one cell, which would double the button handlers.
    m_tableView->OnCellBuilt.Unsubscribe(this);
    m_tableView->OnCellBuilt.Subscribe(this, &TopListContentController::OnCellBuilt);

    const int language = TessaroConnector::FilePersistantManager::GetCurrentLanguage();
    // Friends, Facebook friends and stats are requested per language, so a change drops all three
    // together; otherwise a rebuild could sort stored rankings of two languages into one list.
    if (m_currentLanguage != language) {
        m_currentLanguage = language;
        m_friendsRanking.clear();
        m_friends.clear();
        m_facebookFriends.clear();
        m_playerStats = nullptr;
        SetActive(m_spinningLoader, true);
    }
    UserMethods::GetMyVorlexFriends(
        m_currentLanguage, {this, [this](const auto& list, const ErrorPtr&) { GotMyVorlexFriendsCallback(list); }});
    if (auto cached = Vantorra::StatisticMethods::GetPlayerStats(
            m_currentLanguage, {this, [this](const auto& stats, const ErrorPtr&) { PlayerStatsRecived(stats); }}))
        m_playerStats = std::move(cached);

    m_showLoginWithFBCell = !FacebookIntegration::IsLoggedIn();
    if (!m_showLoginWithFBCell)
        FacebookDone();

    if (const auto cached = Vantorra::GameMethods::GetCachedGlobalRanking())
        m_globalRanking = cached->rankingWrapper.Items();
    // With the global tab in view, a ranking already held is shown at once and the spinner stops,
    // while the fetch below still runs to refresh it.
    if (!m_globalRanking.empty() && !m_friendsTopListVisible) {
        SetActive(m_spinningLoader, false);
        m_tableView->ReloadData();
    }
    m_globalRankingAsked = true;
    Vantorra::GameMethods::FetchGlobalRanking(m_currentLanguage,
                                              {this, &TopListContentController::RecivedGlobalRanking});
}

// A ranking already held counts as arrived even while a refresh is running, so the spinner is
// asked for only when the global list is empty.
bool TopListContentController::IsGlobalRankingOnItsWay() const
{
    return m_globalRankingAsked && m_globalRanking.empty();
}

void TopListContentController::GotMyVorlexFriendsCallback(const std::shared_ptr<Vantorra::VorlexUserList>& list)
{
    // Whatever the answer, the friends ranking is no longer on its way.
    SetActive(m_spinningLoader, !m_friendsTopListVisible && IsGlobalRankingOnItsWay());
    if (!list || !list->users.IsPresent())
        return;
    // Every list is taken, shorter ones too: friends who were removed go.
    m_friends = list->users.Items();
    std::erase(m_friends, nullptr);
    RebuildFriendsRanking();
    Reload(true);
}

void TopListContentController::PlayerStatsRecived(const std::shared_ptr<Vantorra::UserStatistic>& stats)
{
    if (!stats)
        return;
    m_playerStats = stats;
    RebuildFriendsRanking();
    Reload(true);
}

// Joins the player's own data with the ranking from m_playerStats. Without stats the ranking is 0,
// which sorts behind any positive ranking and is shown as not ranked. A null result means there is
// no player, and the list is then built without one.
std::shared_ptr<VorlexUser> TopListContentController::PlayerEntry() const
{
    const auto player = UserMethods::Player();
    if (!player)
        return nullptr;
    auto entry = VorlexUser::WithId(player->userId);
    entry->ranking = m_playerStats ? Framewell::Numbers::ClampedTo<int>(m_playerStats->ranking) : 0;
    entry->avatarId = player->avatarId;
    entry->username = player->username;
    return entry;
}

// Starts from the friends list, so someone who is also a Facebook friend keeps the entry from
// there. Walking the Facebook friends backwards means that, of two with the same Facebook id, the
// later one in the list is kept.
void TopListContentController::RebuildFriendsRanking()
{
    People ranking = m_friends;
    for (auto user = m_facebookFriends.rbegin(); user != m_facebookFriends.rend(); ++user) {
        if (*user && !HoldsFacebookId(ranking, **user))
            ranking.push_back(*user);
    }
    // The player is listed once, in their place, whatever the friends list holds.
    if (const auto player = PlayerEntry()) {
        std::erase_if(ranking, [&](const auto& entry) { return entry->userId == player->userId; });
        ranking.push_back(player);
    }
    // Highest ranking first, with ties left in order of insertion: friends with 1200 and 1500 and
    // a player with 1200 give 1500, the friend's 1200, then the player's 1200.
    std::ranges::stable_sort(ranking, std::ranges::greater(), &VorlexUser::ranking);
    m_friendsRanking = std::move(ranking);
}

// Runs straight from setup when the player is already logged in, and as the login's callback
// otherwise. Users without a Facebook id are passed over, and with no ids at all no request is
// made, so m_facebookFriends stays as it was.
void TopListContentController::FacebookDone()
{
    QStringList ids;
    for (const auto& user : FacebookIntegration::vorlexUsers()) {
        if (user && user->facebookId)
            ids.append(*user->facebookId);
    }
    if (ids.isEmpty())
        return;
    UserMethods::GetFacebookUsersById(
        ids, m_currentLanguage, {this, [this](const auto& list, const ErrorPtr&) { FacebookUsersWithVorlex(list); }});
}

void TopListContentController::FacebookUsersWithVorlex(const std::shared_ptr<Vantorra::VorlexUserList>& list)
{
    if (!list || !list->user.IsPresent())
        return;
    m_facebookFriends = list->user.Items();
    RebuildFriendsRanking();
    m_tableView->ReloadData();
}

void TopListContentController::FacebookLoginClicked()
{
    auto* facebook = FacebookIntegration::Instance();
    if (!facebook)
        return;
    // The callback is set before Login starts, so it is in place however soon the login finishes.
    facebook->SetReceivedAllDataDone({this, &TopListContentController::FacebookDone});
    facebook->Login({});
    m_showLoginWithFBCell = false;
}

void TopListContentController::RecivedGlobalRanking(const std::shared_ptr<Vantorra::RankingWrapper>& ranking,
                                                    const ErrorPtr& error)
{
    // A failure ends the wait too, leaving what was shown.
    m_globalRankingAsked = false;
    SetActive(m_spinningLoader, false);
    if (error) {
        Framewell::Debug::Log("There was an error: " + error->Message, this);
        return;
    }
    m_globalRanking = ranking ? ranking->rankingWrapper.Items() : std::vector<Vantorra::RankUser>();
    Reload(false);
}

// Data for the list out of view is only stored; the reload on switching tabs brings it in.
void TopListContentController::Reload(bool friendsVisible)
{
    if (m_friendsTopListVisible == friendsVisible)
        m_tableView->ReloadData();
}

void TopListContentController::FriendsRankingClicked()
{
    if (m_friendsTopListVisible)
        return;
    SetActive(m_spinningLoader, false);
    m_friendsTopListVisible = true;
    m_tableView->ReloadData();
}

void TopListContentController::GlobalRankingClicked()
{
    if (!m_friendsTopListVisible)
        return;
    // After a failure nothing more is on its way.
    SetActive(m_spinningLoader, IsGlobalRankingOnItsWay());
    m_friendsTopListVisible = false;
    m_tableView->ReloadData();
}

int TopListContentController::GetNumberOfRowsForTableView(Table&)
{
    if (!m_friendsTopListVisible)
        return int(m_globalRanking.size()) + 1;
    return int(m_friendsRanking.size()) + 1 + (m_showLoginWithFBCell ? 1 : 0);
}

// The login row follows the people: with 5 ranked entries, row 0 is the tabs, rows 1 to 5 are
// people and row 6 is the login.
bool TopListContentController::IsLoginRow(int row) const
{
    return m_friendsTopListVisible && m_showLoginWithFBCell && row == int(m_friendsRanking.size()) + 1;
}

qreal TopListContentController::GetHeightForRowInTableView(Table& table, int row)
{
    if (row == 0)
        return table.HeightOf(m_firstCellTemplate);
    return table.HeightOf(IsLoginRow(row) ? m_loginCellTemplate : m_cellTemplate);
}

TableCell* TopListContentController::GetCellForRowInTableView(Table& table, int row)
{
    if (row == 0)
        return table.Dequeue<TopBarButtonsController>(m_firstCellTemplate);
    if (IsLoginRow(row))
        return table.Dequeue<LoginFacebookCellContoller>(m_loginCellTemplate);
    // Because the tabs take row 0, the row number doubles as the displayed position: row 1 reads
    // index 0 and shows position 1.
    auto* cell = table.Dequeue<TopListCellController>(m_cellTemplate);
    if (m_friendsTopListVisible)
        cell->SetData(m_friendsRanking.at(std::size_t(row - 1)), row);
    else
        cell->SetCellData(m_globalRanking.at(std::size_t(row - 1)), row);
    return cell;
}

// Handlers are attached when a cell is built, not when it is dequeued, so reusing a cell adds no
// further ones.
void TopListContentController::OnCellBuilt(TableCell& cell)
{
    ++m_numInstancesCreated;
    if (auto* tabs = dynamic_cast<TopBarButtonsController*>(&cell)) {
        tabs->onLeftClicked.Subscribe(this, &TopListContentController::FriendsRankingClicked);
        tabs->onRightClicked.Subscribe(this, &TopListContentController::GlobalRankingClicked);
        tabs->LabelsTopButtons("RANKING_BUTTON_FRIENDS", "RANKING_BUTTON_GLOBAL");
        tabs->ResetButtons();
    } else if (auto* login = dynamic_cast<LoginFacebookCellContoller*>(&cell)) {
        login->onFacebookLoginClicked.Subscribe(this, &TopListContentController::FacebookLoginClicked);
    }
}

} // namespace Vorlex
