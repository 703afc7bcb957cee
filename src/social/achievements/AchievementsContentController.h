/*
 * Declares the data source behind the achievements table. SetupAchievementView is the entry point,
 * and the list pointer, the completed copies and the two flags together decide what each row
 * shows.
 */
#pragma once

#include "gameserver/api/achievements/AchievementMethods.h"
#include "platform/engine/table/Table.h"
#include "platform/engine/table/TableDataSource.h"

namespace Vorlex {

/// The achievements tab: a switch between all kinds and the completed ones, then one row per kind.
class AchievementsContentController : public Engine::Behaviour, public Engine::TableDataSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* cellTemplate MEMBER m_cellTemplate)
    Q_PROPERTY(QQmlComponent* firstCellTemplate MEMBER m_firstCellTemplate)
    Q_PROPERTY(Engine::Table* tableView MEMBER m_tableView)

public:
    /// Of the kind that stays out of the list until it is completed.
    static constexpr int kNotNowRow = int(Vantorra::GameAchievement::NOTNOW);

    void SetupAchievementView();
    // Has to run again after achievements change, because the completed lists are copies taken at
    // that moment.
    void SetupAchivementList();
    void AllAchievementsClicked();
    void CompletedAchievementsClicked();
    void ResetTableView() { }

    int GetNumberOfRowsForTableView(Engine::Table& table) override;
    qreal GetHeightForRowInTableView(Engine::Table& table, int row) override;
    Engine::TableCell* GetCellForRowInTableView(Engine::Table& table, int row) override;

private:
    void OnCellBuilt(Engine::TableCell& cell);
    void OnAchievementCellClicked(const Vantorra::AchievementLevels& levels);
    // Searches the list of the current view; null if the kind is absent or has no levels.
    [[nodiscard]] const Vantorra::AchievementLevels* LevelsOf(Vantorra::GameAchievement kind) const;

    QQmlComponent* m_cellTemplate = nullptr;
    QQmlComponent* m_firstCellTemplate = nullptr;
    Engine::Table* m_tableView = nullptr;

    int m_numInstancesCreated = 0;
    bool m_allAchievementsVisible = true;
    // True as long as NOTNOW is not completed; only the full view needs it.
    bool m_hideNotNow = true;
    // Not owned: points at the list that AchievementMethods keeps, and is null until the first
    // setup.
    const Vantorra::AchievementMethods::LevelsByKind* m_allAchivements = nullptr;
    Vantorra::AchievementMethods::LevelsByKind m_completedAchivements;
    // In row order: the kind of row r is at r - 1.
    std::vector<Vantorra::GameAchievement> m_keysCompletedAchivements;
};

} // namespace Vorlex
