/*
 * Shows the social-network friends in two groups under headers and invites the one whose button is
 * pressed. OnWillShow asks for the friends, logging in first if needed, and FacebookDone copies
 * both lists and reloads the table. Row numbers are worked out from the sizes of the two lists, so
 * the count, the headers, the group ends, the cells and the clicks must agree on one layout. A
 * friend who plays is invited to a game after a question; another gets an invitation through the
 * social network at once.
 */
#include "social/people/FacebookInvitesController.h"

#include "account/facebook/FacebookIntegration.h"
#include "account/facebook/FacebookSharing.h"
#include "connector/environment/FilePersistantManager.h"
#include "framework/lists/TableCells.h"
#include "gameserver/achievements/AchievementHelper.h"
#include "gameserver/achievements/ActionRules.h"
#include "gameserver/api/achievements/AchievementMethods.h"
#include "gameserver/api/games/GameMethods.h"
#include "social/people/PeopleLists.h"

namespace Vorlex {

using namespace Engine;
using Vantorra::AchievementHelper;
using Vantorra::AchievementMethods;

namespace {

/// Counts the invitation; true when it completed an achievement, whose popup then opens.
bool CountInvitation()
{
    Vantorra::Friendly::UpdateFriendlyAchievement();
    if (AchievementMethods::newlyCompletedAchievements().empty())
        return false;
    AchievementHelper::ShowAchievementDetailPopup({});
    return true;
}

} // namespace

void FacebookInvitesController::Awake()
{
    ScreenController::Awake();
    m_tableView->SetDataSource(this);
    m_tableView->OnCellBuilt.Subscribe(this, [this](TableCell& cell) {
        ++m_numInstancesCreated;
        if (auto* person = dynamic_cast<UserCellController*>(&cell))
            person->onUserCellClicked.Subscribe(this, &FacebookInvitesController::OnUserCellClicked);
    });
}

void FacebookInvitesController::OnWillShow()
{
    if (auto* facebook = FacebookIntegration::Instance()) {
        // The receiver is set before anything is requested, so an answer that comes at once still
        // finds it.
        facebook->SetReceivedAllDataDone({this, &FacebookInvitesController::FacebookDone});
        if (FacebookIntegration::IsLoggedIn())
            facebook->GetFriendsWithVorlex();
        else
            facebook->Login({this, &FacebookInvitesController::onFacebookLoginDone});
    }
    // m_loading is not set again on a later showing, so the earlier lists stay visible until new
    // ones arrive.
    Reload();
}

// Success changes nothing here: the loading row stays until FacebookDone brings the friends.
void FacebookInvitesController::onFacebookLoginDone(bool success)
{
    // A failed or cancelled login delivers nothing: the lists are shown as they are, empty the first time.
    if (success || !m_loading)
        return;
    m_loading = false;
    Reload();
}

void FacebookInvitesController::FacebookDone()
{
    m_usersWithVorlex = FacebookIntegration::vorlexUsers();
    // Nulls must go before the rows are counted, since cells and clicks dereference the users.
    std::erase(m_usersWithVorlex, nullptr);
    if (const auto& invitable = FacebookIntegration::facebookFriendsWithoutVorlex())
        m_invitableFriends = *invitable;
    m_loading = false;
    Reload();
}

void FacebookInvitesController::Reload()
{
    PeopleLists::ShowListState(nullptr, m_emptyState, m_loading,
                               m_usersWithVorlex.empty() && m_invitableFriends.empty());
    m_tableView->ReloadData();
}

int FacebookInvitesController::GetNumberOfRowsForTableView(Table&)
{
    // The 2 stands for the headers, which stay even when a group is empty. With 2 playing and 3
    // others there are 7 rows: header 0, friends 1 and 2, header 3, friends 4 to 6.
    return m_loading ? 1 : Playing() + int(m_invitableFriends.size()) + 2;
}

bool FacebookInvitesController::EndsGroup(int row) const
{
    // With 2 and 3 friends these are rows 6 and 2. For an empty group the row is its header, so
    // callers test IsHeader first.
    return row == Playing() + int(m_invitableFriends.size()) + 1 || row == Playing();
}

qreal FacebookInvitesController::GetHeightForRowInTableView(Table& table, int row)
{
    if (m_loading)
        return table.HeightOf(m_loadingTemplate);
    if (IsHeader(row))
        return table.HeightOf(m_headerTemplate);
    return table.HeightOf(m_cellTemplate) + (EndsGroup(row) ? PeopleLists::kGroupEndExtra : 0);
}

TableCell* FacebookInvitesController::GetCellForRowInTableView(Table& table, int row)
{
    if (m_loading) {
        auto* loading = table.Dequeue<Framewell::EmptyCellController>(m_loadingTemplate);
        loading->SetText("Loading...");
        return loading;
    }
    if (IsHeader(row)) {
        auto* header = table.Dequeue<Framewell::HeaderCellController>(m_headerTemplate);
        header->SetTitle(row == 0 ? "Friends playing Tembit" : "Friends not playing Tembit", false);
        return header;
    }
    auto* cell = table.Dequeue<UserCellController>(m_cellTemplate);
    if (EndsGroup(row))
        cell->SetAsBottom();
    else
        cell->SetAsNormal();
    if (row <= Playing()) {
        const auto& user = m_usersWithVorlex[std::size_t(row - 1)];
        cell->SetCellForFacebookFriend(user, {}, row, PeopleLists::IsInvited(user->userId));
    } else {
        // Row 4 with 2 playing friends gives index 0, past both headers.
        cell->SetCellForFacebookFriend(m_invitableFriends.at(std::size_t(row - Playing() - 2)), row, false);
    }
    return cell;
}

void FacebookInvitesController::OnUserCellClicked(int row)
{
    const int i = row - 1;
    if (i >= 0 && i < Playing()) {
        PeopleLists::AskToInvite(*View(), *m_usersWithVorlex[std::size_t(i)],
                                 {this, &FacebookInvitesController::InviteConfirmDelegate});
        return;
    }
    // The first header is already taken off i. With 2 playing friends, row 4 gives 3 - 2 - 1 = 0,
    // while the second header, row 3, gives -1 and is ignored.
    const int invitable = i - Playing() - 1;
    if (invitable >= 0 && std::size_t(invitable) < m_invitableFriends.size())
        InviteFriend(m_invitableFriends[std::size_t(invitable)]);
}

void FacebookInvitesController::InviteConfirmDelegate(qint64 userId)
{
    Vantorra::GameMethods::SendGameInvite(userId, TessaroConnector::FilePersistantManager::GetCurrentLanguage());
    Framewell::NavigationManager::Instance()->Pop();
    CountInvitation();
}

void FacebookInvitesController::InviteFriend(const Framewell::FacebookFriend& invitable)
{
    FacebookSharing::SendToSpecificFriend({invitable.id});
    // The list closes only when no achievement popup has just opened.
    if (!CountInvitation())
        Framewell::NavigationManager::Instance()->Pop();
}

} // namespace Vorlex
