/*
 * Lists wins, draws and losses against each opponent for one board language. Open stores the
 * language and pushes the screen; OnWillShow shows whatever list the request returns at once, and
 * the callback replaces it later. The controller is the table's data source, with a header in row
 * 0 and the opponents after it. A click on an opponent's cell opens that player's profile.
 */
#include "social/profile/opponents/GameStatisticsController.h"

#include "framework/emoji/EmojiTextExtension.h"
#include "framework/lists/TableCells.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/statistics/StatisticMethods.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"
#include "social/profile/PlayerDetailController.h"

namespace Vorlex {

using namespace Engine;
using Vantorra::OpponentStatsList;

// The language is set before the push because OnWillShow asks for the list with it.
void GameStatisticsController::Open(int language)
{
    Get().m_language = language;
    Get().PushScreen();
}

void GameStatisticsController::Awake()
{
    ScreenController::Awake();
    m_tableView->SetDataSource(this);
    m_tableView->OnCellBuilt.Subscribe(this, &GameStatisticsController::OnCellBuilt);
}

void GameStatisticsController::OnWillShow()
{
    m_statsList = Vantorra::StatisticMethods::GetOpponentStatsList(
        m_language, {this, &GameStatisticsController::OpponentStatsListRecieved});
    SetActive(m_spinningLoader, !m_statsList);
    // Runs even without a list: the reload then empties the table, so rows from an earlier
    // language do not stay while the new ones load.
    ShowList();
}

void GameStatisticsController::OpponentStatsListRecieved(const std::shared_ptr<OpponentStatsList>& opponentStatsList,
                                                         const TessaroConnector::ErrorPtr& error)
{
    SetActive(m_spinningLoader, false);
    // A failure leaves a list that is shown as it is; every list that arrives replaces it, shorter ones too.
    if (error && m_statsList)
        return;
    // An error gets this far only when no list is held, so the member stays null and the table has
    // no rows.
    m_statsList = error ? nullptr : opponentStatsList;
    ShowList();
}

void GameStatisticsController::ShowList()
{
    m_tableView->ReloadData();
    // The empty state needs a list that came and holds nobody. A null list, still loading or
    // failed, does not show it.
    if (m_emptyState)
        SetActive(m_emptyState, m_statsList && m_statsList->opponentStatistics.empty());
}

// One more than the opponents, for the header: 3 opponents make 4 rows, and an empty list still
// shows the header. Without a list there is no row at all.
int GameStatisticsController::GetNumberOfRowsForTableView(Table&)
{
    return m_statsList ? int(m_statsList->opponentStatistics.size()) + 1 : 0;
}

qreal GameStatisticsController::GetHeightForRowInTableView(Table& table, int row)
{
    return table.HeightOf(IsHeaderCell(row) ? m_headerTemplate : m_cellTemplate);
}

TableCell* GameStatisticsController::GetCellForRowInTableView(Table& table, int row)
{
    if (IsHeaderCell(row)) {
        auto* header = table.Dequeue<Framewell::HeaderCellController>(m_headerTemplate);
        header->SetTitle("Wins - Draws - Losses", false);
        return header;
    }
    auto* cell = table.Dequeue<UserStatisticsCell>(m_cellTemplate);
    // The header takes row 0, so row 1 reads entry 0. The number passed on only picks the
    // background: row 1 passes 2 and is dark, row 2 passes 3 and is light.
    cell->SetCellData(row + 1, m_statsList->opponentStatistics[std::size_t(row - 1)]);
    return cell;
}

// Both kinds of cell share one counter, so no number is used twice: a header built first is
// HeaderCellController_1 and the next user cell UserCell_2.
void GameStatisticsController::OnCellBuilt(TableCell& cell)
{
    ++m_numInstancesCreated;
    const bool header = dynamic_cast<Framewell::HeaderCellController*>(&cell);
    cell.Item()->setObjectName(QString(header ? "HeaderCellController_%1" : "UserCell_%1").arg(m_numInstancesCreated));
}

// Writes every part of the cell each time, because a dequeued cell may still show another
// opponent. An opponent without a user gets an empty name but keeps the three counts.
void UserStatisticsCell::SetCellData(int row, const Vantorra::OpponentStats& opponentStats)
{
    m_user = opponentStats.opponent;
    m_avatar->SetImage(m_user, false);
    Framewell::EmojiTextExtension::DoEmojiText(m_username, m_user ? m_user->usernameStripped().value_or("") : "");
    m_wins->SetText(Framewell::LocalizationManager::Integer(opponentStats.won));
    m_draws->SetText(Framewell::LocalizationManager::Integer(opponentStats.draw));
    m_losses->SetText(Framewell::LocalizationManager::Integer(opponentStats.lost));
    Item()->setProperty("color", row % 2 == 1 ? m_colorBGLight : m_colorBGDark);
}

void UserStatisticsCell::OnClick()
{
    Engine::Shielded([&] {
        // The profile screen reads its user unchecked, so a cell without one must not open it.
        if (m_user)
            PlayerDetailController::Open(m_user);
    });
}

} // namespace Vorlex
