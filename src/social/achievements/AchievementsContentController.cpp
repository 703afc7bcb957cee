/*
 * Supplies the achievements table with its rows and reacts to its clicks. Setup connects the table
 * and then builds the lists; the two tab handlers switch the visible list and reload. Row 0 holds
 * the tabs in both views, but the rows below are mapped differently: by the kind's number in the
 * full view, by position among the completed kinds in the other. A click on a row leads to the
 * details screen.
 */
#include "social/achievements/AchievementsContentController.h"

#include "home/header/TopBarButtonsController.h"
#include "platform/engine/scene/Scene.h"
#include "social/achievements/AchievementDetailsController.h"
#include "social/achievements/AchievementsCellController.h"

namespace Vorlex {

using namespace Engine;
using Vantorra::AchievementLevels;
using Vantorra::AchievementMethods;
using Vantorra::GameAchievement;

void AchievementsContentController::SetupAchievementView()
{
    m_tableView->SetDataSource(this);
    // Setup may run again; removing the earlier subscription keeps a cell from being wired twice.
    m_tableView->OnCellBuilt.Unsubscribe(this);
    m_tableView->OnCellBuilt.Subscribe(this, &AchievementsContentController::OnCellBuilt);
    SetupAchivementList();
}

void AchievementsContentController::SetupAchivementList()
{
    m_allAchivements = &AchievementMethods::mapAchievement();
    // Both completed lists are rebuilt together, since a row finds its kind in one and its levels
    // in the other.
    m_completedAchivements.clear();
    m_keysCompletedAchivements.clear();
    // Assumed hidden until the loop meets the kind among the completed ones.
    m_hideNotNow = true;
    for (const auto& [kind, levels] : *m_allAchivements) {
        if (!AchievementMethods::AchivementCompleted(levels))
            continue;
        m_completedAchivements.emplace_back(kind, levels);
        m_keysCompletedAchivements.push_back(kind);
        if (kind == GameAchievement::NOTNOW)
            m_hideNotNow = false;
    }
    m_tableView->ReloadData();
}

void AchievementsContentController::AllAchievementsClicked()
{
    // The exchange sets the flag and returns its old value, so pressing the tab that is already
    // active causes no reload.
    if (std::exchange(m_allAchievementsVisible, true))
        return;
    m_tableView->ReloadData();
}

void AchievementsContentController::CompletedAchievementsClicked()
{
    if (!std::exchange(m_allAchievementsVisible, false))
        return;
    m_tableView->ReloadData();
}

int AchievementsContentController::GetNumberOfRowsForTableView(Table&)
{
    // The table may ask for its rows before the lists are built.
    if (!m_allAchivements)
        return 0;
    // The extra row is the one with the tabs: 12 kinds make 13 rows.
    return int(m_allAchievementsVisible ? m_allAchivements->size() : m_keysCompletedAchivements.size()) + 1;
}

qreal AchievementsContentController::GetHeightForRowInTableView(Table& table, int row)
{
    if (row == 0)
        return table.HeightOf(m_firstCellTemplate);
    // The hidden kind keeps its row at height 0. Removing the row would shift each later one away
    // from the number of its kind.
    if (m_allAchievementsVisible && row == kNotNowRow && m_hideNotNow)
        return 0;
    return table.HeightOf(m_cellTemplate);
}

const AchievementLevels* AchievementsContentController::LevelsOf(GameAchievement kind) const
{
    // Binds to the list itself, not to a copy, so the returned pointer stays valid after the call,
    // until the list is next changed.
    const auto& list = m_allAchievementsVisible ? *m_allAchivements : m_completedAchivements;
    const auto found = std::ranges::find(list, kind, &AchievementMethods::LevelsByKind::value_type::first);
    return found == list.end() || found->second.empty() ? nullptr : &found->second;
}

TableCell* AchievementsContentController::GetCellForRowInTableView(Table& table, int row)
{
    if (row == 0)
        return table.Dequeue<TopBarButtonsController>(m_firstCellTemplate);
    auto* cell = table.Dequeue<AchievementsCellController>(m_cellTemplate);
    if (!m_allAchievementsVisible) {
        // Row 1 is the first completed kind, at index 0.
        if (const auto* levels = LevelsOf(m_keysCompletedAchivements.at(std::size_t(row - 1))))
            cell->SetCellData(*levels, row);
        return cell;
    }
    // Rows follow the numbers of the kinds; the colours skip the hidden row.
    if (const auto* levels = LevelsOf(GameAchievement(row))) {
        // If row n is hidden, row n + 1 is coloured as n, so light and dark still alternate across
        // the gap.
        cell->SetCellData(*levels, row > kNotNowRow && m_hideNotNow ? row - 1 : row);
        SetActive(cell->Item(), !(row == kNotNowRow && m_hideNotNow));
    }
    return cell;
}

// Events are connected here and not where rows are filled, so filling a cell again adds no second
// subscription. The counter runs across both cell types, so a number in an object name is not
// repeated.
void AchievementsContentController::OnCellBuilt(TableCell& cell)
{
    ++m_numInstancesCreated;
    if (auto* tabs = dynamic_cast<TopBarButtonsController*>(&cell)) {
        cell.Item()->setObjectName(QString("TopBarButtonsController_%1").arg(m_numInstancesCreated));
        tabs->onLeftClicked.Subscribe(this, &AchievementsContentController::AllAchievementsClicked);
        tabs->onRightClicked.Subscribe(this, &AchievementsContentController::CompletedAchievementsClicked);
        tabs->LabelsTopButtons("ACHIEVEMENT_LIST_BUTTON_ALL", "ACHIEVEMENT_LIST_BUTTON_COMPLETED");
        tabs->ResetButtons();
    } else if (auto* row = dynamic_cast<AchievementsCellController*>(&cell)) {
        cell.Item()->setObjectName(QString("AchievementsCellController_%1").arg(m_numInstancesCreated));
        row->onAchievementCellClicked.Subscribe(this, &AchievementsContentController::OnAchievementCellClicked);
    }
}

void AchievementsContentController::OnAchievementCellClicked(const AchievementLevels& levels)
{
    // The empty callback means nothing runs on closing. Even with no delay the push goes through
    // the routine of the view on top.
    AchievementDetailsController::Open(levels, {}, Seconds(0));
}

} // namespace Vorlex
