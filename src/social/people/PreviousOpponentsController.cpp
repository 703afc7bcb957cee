/*
 * Fills a table with people from the opponent statistics and lets the player invite them to a
 * game. OnShown feeds the same merge twice, first with the cached list and later with the server's
 * answer, and both end in m_cellList, which the table callbacks read by row. A tapped cell asks
 * for confirmation, and a confirmed invite marks the row before it is sent. OnHidden empties the
 * rows, so the next showing starts from the cache again.
 */
#include "social/people/PreviousOpponentsController.h"

#include "connector/environment/FilePersistantManager.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/statistics/StatisticMethods.h"
#include "social/people/PeopleLists.h"

namespace Vorlex {

using namespace Engine;

void PreviousOpponentsController::Awake()
{
    ScreenController::Awake();
    m_tableView->SetDataSource(this);
    m_tableView->OnCellBuilt.Subscribe(this, [this] { ++m_numInstancesCreated; });
}

void PreviousOpponentsController::OnShown()
{
    m_loading = true;
    const auto cached = Vantorra::StatisticMethods::GetOpponentStatsList(
        TessaroConnector::FilePersistantManager::GetCurrentLanguage(),
        {this, [this](const std::shared_ptr<Vantorra::OpponentStatsList>& list, const TessaroConnector::ErrorPtr&) {
             // Whatever the answer, there is nothing more to wait for.
             m_loading = false;
             OpponentStatsListRecieved(list);
             ShowListState();
         }});
    OpponentStatsListRecieved(cached);
    m_loading = m_cellList.empty();
    ShowListState();
}

void PreviousOpponentsController::ShowListState()
{
    PeopleLists::ShowListState(m_spinner, m_emptyState, m_loading, m_cellList.empty());
}

void PreviousOpponentsController::OpponentStatsListRecieved(const std::shared_ptr<Vantorra::OpponentStatsList>& list)
{
    if (!list || !list->opponentStatistics.IsPresent())
        return;
    for (const auto& entry : list->opponentStatistics)
        AvoidAddingDuplicates(entry.opponent);
    m_tableView->ReloadData();
}

// People already listed keep their row and invited mark, and only new ones are appended: with 7
// and 9 from the cache and 9 and 12 from the server, the rows become 7, 9, 12. Null entries are
// dropped, so InvitePlayerToGame can dereference the user of any row.
void PreviousOpponentsController::AvoidAddingDuplicates(const std::shared_ptr<Vantorra::VorlexUser>& opponent)
{
    if (!opponent || std::ranges::any_of(m_cellList, [&](const auto& row) { return row.userID == opponent->userId; }))
        return;
    m_cellList.push_back({opponent, opponent->userId, PeopleLists::IsInvited(opponent->userId)});
}

qreal PreviousOpponentsController::GetHeightForRowInTableView(Table& table, int row)
{
    return PeopleLists::GroupedHeight(table.HeightOf(m_cellTemplate), row, int(m_cellList.size()));
}

TableCell* PreviousOpponentsController::GetCellForRowInTableView(Table& table, int row)
{
    auto* cell = table.Dequeue<GenericUserCellController>(m_cellTemplate);
    const CellDescription& description = m_cellList.at(std::size_t(row));
    cell->SetCellPreviousOpponent(description.user, description.alreadyInvited);
    // A dequeued cell may have served another row, so its old subscription has to go first;
    // otherwise one tap would also start an invite for the earlier row.
    cell->onPlayClicked.Clear();
    cell->onPlayClicked.Subscribe(this, [this, row] { InvitePlayerToGame(row); });
    PeopleLists::PlaceInGroup(*cell, row, int(m_cellList.size()));
    return cell;
}

void PreviousOpponentsController::InvitePlayerToGame(int row)
{
    PeopleLists::AskToInvite(*View(), *m_cellList.at(std::size_t(row)).user,
                             {this, &PreviousOpponentsController::InviteConfirmDelegate});
}

// Matches by user id instead of row, since the list may have grown or been cleared while the
// question was open.
void PreviousOpponentsController::InviteConfirmDelegate(qint64 userId)
{
    for (CellDescription& row : m_cellList) {
        if (row.userID == userId)
            row.alreadyInvited = true;
    }
    m_tableView->ReloadData();
    Vantorra::GameMethods::SendGameInvite(userId, TessaroConnector::FilePersistantManager::GetCurrentLanguage());
}

void PreviousOpponentsController::OnHidden()
{
    m_cellList.clear();
    m_loading = false;
    ShowListState();
    m_tableView->ReloadData();
}

} // namespace Vorlex
