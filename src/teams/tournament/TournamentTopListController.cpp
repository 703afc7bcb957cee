/*
 * Feeds a table with a header and one row per participant of the week's leaderboard. OnWillShow
 * takes the data and reloads, upon which the table asks back for its rows, and OnHidden empties
 * it. Row 0 is the header, so the participants are shifted by one throughout.
 */
#include "teams/tournament/TournamentTopListController.h"

#include "gameserver/api/tournaments/TournamentHelper.h"
#include "gameserver/api/tournaments/TournamentMethods.h"
#include "teams/tournament/TournamentOpponentCell.h"
#include "teams/tournament/TournamentTopListBarCell.h"

namespace Vorlex {

using namespace Vantorra;

void TournamentTopListController::Awake()
{
    ScreenController::Awake();
    m_tableView->SetDataSource(this);
    m_tableView->OnCellBuilt.Subscribe(this, [this](Engine::TableCell& cell) {
        // Names the cells by kind and a running number. The counter is shared by both kinds and
        // not reset, so each built cell gets a name of its own.
        const char* kind =
            dynamic_cast<TournamentTopListBarCell*>(&cell) ? "TournamentTopListBarCell_" : "TournamentOpponentCell_";
        cell.Item()->setObjectName(kind + QString::number(++m_numInstancesCreated));
    });
}

void TournamentTopListController::OnWillShow()
{
    m_participants = TournamentMethods::weeklyLeaderboard();
    // The leaderboard may hold fewer than the tournament counts, when they come from different answers.
    m_numRows = std::min(TournamentHelper::GetNumberOfParticipants(), int(m_participants.size())) + 1;
    m_tableView->ReloadData();
}

void TournamentTopListController::OnHidden()
{
    // With no rows to report, the reload clears the table, header included.
    m_numRows = 0;
    m_tableView->ReloadData();
}

Engine::TableCell* TournamentTopListController::GetCellForRowInTableView(Engine::Table& table, int row)
{
    if (row == 0) {
        auto* header = table.Dequeue<TournamentTopListBarCell>(m_topListHeader);
        header->SetCellData();
        return header;
    }
    // Row 1 is the entry at index 0. The row number therefore doubles as the place shown in the
    // cell.
    const auto& entry = m_participants.at(row - 1);
    auto* cell = table.Dequeue<TournamentOpponentCell>(m_rowTemplate);
    cell->SetCellData(row, entry->user, entry->stats.score);
    cell->SetTopListPositionIncidator(entry->stats.oldPosition, row, 0, m_upArrow, m_downArrow);
    return cell;
}

} // namespace Vorlex
