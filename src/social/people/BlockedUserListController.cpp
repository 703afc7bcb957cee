/*
 * Fetches the blocked players, lists them in a table and unblocks the one whose button is pressed.
 * Showing the screen first puts up a loading row, then requests the list once the screen is
 * visible; the answer replaces the rows and reloads the table. The table asks this object for the
 * count, heights and cells, and all three depend on m_loading and m_cellList, so a change to
 * either needs a ReloadData. A successful unblocking closes the screen instead of editing the
 * list, and the next showing fetches it again.
 */
#include "social/people/BlockedUserListController.h"

#include "framework/core/Debug.h"
#include "framework/lists/TableCells.h"
#include "framework/navigation/InstantiatedViews.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/scene/Scene.h"
#include "social/people/PeopleLists.h"

namespace Vorlex {

using namespace Engine;
using TessaroConnector::ErrorPtr;

void BlockedUserListController::Open()
{
    if (auto* screen = Find())
        screen->PushScreen();
    else
        Framewell::InstantiatedViews::Instance()->OpenView("BlockedUsersView", false);
}

void BlockedUserListController::Awake()
{
    ScreenController::Awake();
    m_tableView->SetDataSource(this);
    // Subscribing once per built cell is enough, because the cell raises the row stored at its
    // latest filling. The cast skips the loading cells, which have no such event.
    m_tableView->OnCellBuilt.Subscribe(this, [this](TableCell& cell) {
        ++m_numInstancesCreated;
        if (auto* person = dynamic_cast<UserCellController*>(&cell))
            person->onUserCellClicked.Subscribe(this, &BlockedUserListController::OnUserCellClicked);
    });
}

void BlockedUserListController::OnWillShow()
{
    m_loading = true;
    // Passing loading as true hides the empty state, even though the list counts as empty here.
    PeopleLists::ShowListState(nullptr, m_emptyState, true, true);
    m_tableView->ReloadData();
}

void BlockedUserListController::OnShown()
{
    SetActive(m_spinningLoader, true);
    Vantorra::UserMethods::GetBlockedUsers({this, &BlockedUserListController::GotBlockedUsersCallback});
}

void BlockedUserListController::GotBlockedUsersCallback(const std::shared_ptr<TessaroConnector::UserList>& list,
                                                        const ErrorPtr& error)
{
    if (error)
        Framewell::Debug::LogWarning("There was an error: " + error->Message, this);
    m_loading = false;
    m_cellList.clear();
    if (list) {
        for (const auto& user : list->user) {
            // Null entries are dropped because filling a cell dereferences its user.
            if (user)
                m_cellList.push_back(user);
        }
    }
    PeopleLists::ShowListState(m_spinningLoader, m_emptyState, false, m_cellList.empty());
    m_tableView->ReloadData();
}

int BlockedUserListController::GetNumberOfRowsForTableView(Table&)
{
    return m_loading ? 1 : int(m_cellList.size());
}

qreal BlockedUserListController::GetHeightForRowInTableView(Table& table, int row)
{
    if (m_loading)
        return table.HeightOf(m_loadingTemplate);
    // With a template height of 80 and three players, the rows are 80, 80 and 100 high.
    return PeopleLists::GroupedHeight(table.HeightOf(m_cellTemplate), row, int(m_cellList.size()));
}

TableCell* BlockedUserListController::GetCellForRowInTableView(Table& table, int row)
{
    if (m_loading) {
        auto* loading = table.Dequeue<Framewell::EmptyCellController>(m_loadingTemplate);
        loading->SetText("Loading...");
        return loading;
    }
    auto* cell = table.Dequeue<UserCellController>(m_cellTemplate);
    PeopleLists::PlaceInGroup(*cell, row, int(m_cellList.size()));
    cell->SetCellForBlockedVorlexFriend(*m_cellList.at(std::size_t(row)), row, true);
    return cell;
}

void BlockedUserListController::OnUserCellClicked(int row)
{
    // The row comes from the cell, so it is checked against the current list before it serves as
    // an index.
    if (m_loading || row < 0 || std::size_t(row) >= m_cellList.size())
        return;
    Vantorra::UserMethods::UnblockUser(m_cellList[std::size_t(row)], {this, [this](const auto&, const ErrorPtr& error) {
                                                                          UserBlockedCallback(error);
                                                                      }});
}

void BlockedUserListController::UserBlockedCallback(const ErrorPtr& error)
{
    // A refused unblocking keeps the player in the list, and says so.
    if (error) {
        View()->ShowConnectionErrorPopup();
        return;
    }
    // The player may have left the list before the answer came: then there is nothing to close.
    if (Framewell::NavigationManager::Instance()->IsActiveView(View()))
        Framewell::NavigationManager::Instance()->Pop();
}

void BlockedUserListController::OnHidden()
{
    m_cellList.clear();
    m_tableView->ReloadData();
}

} // namespace Vorlex
