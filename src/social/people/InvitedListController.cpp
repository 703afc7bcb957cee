/*
 * Lists pending game invitations and withdraws the one whose button is pressed. Each showing
 * copies the invitations afresh from MainTableViewContoller, and the table reads its rows from
 * that copy. Removing one declines it on the server, drops it from the copy and reloads, and the
 * screen closes when none is left.
 */
#include "social/people/InvitedListController.h"

#include "gameserver/api/games/GameMethods.h"
#include "home/main/MainTableViewContoller.h"
#include "social/people/PeopleLists.h"

namespace Vorlex {

using namespace Engine;

void InvitedListController::Awake()
{
    ScreenController::Awake();
    m_tableView->SetDataSource(this);
    m_tableView->OnCellBuilt.Subscribe(this, [this] { ++m_numInstancesCreated; });
}

void InvitedListController::OnWillShow()
{
    m_cellList.clear();
    for (const auto& game : MainTableViewContoller::GetPendingInvites()) {
        // Games without an opponent are left out because the cell is filled from the opponent.
        if (game && game->Opponent())
            m_cellList.push_back(game);
    }
    PeopleLists::ShowListState(nullptr, m_emptyState, false, m_cellList.empty());
    m_tableView->ReloadData();
}

qreal InvitedListController::GetHeightForRowInTableView(Table& table, int row)
{
    return PeopleLists::GroupedHeight(table.HeightOf(m_cellTemplate), row, int(m_cellList.size()));
}

TableCell* InvitedListController::GetCellForRowInTableView(Table& table, int row)
{
    auto* cell = table.Dequeue<GenericUserCellController>(m_cellTemplate);
    cell->SetCellPendingInvite(m_cellList.at(std::size_t(row))->Opponent());
    // Cells are reused, so a handler from an earlier filling would remove another row as well.
    cell->onPlayClicked.Clear();
    cell->onPlayClicked.Subscribe(this, [this, row] { RemoveCell(row); });
    PeopleLists::PlaceInGroup(*cell, row, int(m_cellList.size()));
    return cell;
}

void InvitedListController::RemoveCell(int row)
{
    if (row < 0 || std::size_t(row) >= m_cellList.size())
        return;
    const auto game = m_cellList[std::size_t(row)];
    Vantorra::GameMethods::DeclineGameInvite(game->id, game->language);
    m_cellList.erase(m_cellList.begin() + row);
    // The handlers captured row numbers that the erasure has shifted, so the cells must be filled
    // again.
    m_tableView->ReloadData();
    if (m_cellList.empty())
        Framewell::NavigationManager::Instance()->Pop();
}

} // namespace Vorlex
