/*
 * Declares a screen that is its own table data source, answering the table's requests for row
 * count, height and cells from one vector of rows. Awake connects the table, OnShown merges people
 * into the vector, and OnHidden clears it. QML supplies the table, cell template, spinner and
 * empty state through the properties; Awake already dereferences the table, so that one must be
 * set before it runs.
 */
#pragma once

#include "framework/navigation/ScreenController.h"
#include "gameserver/model/statistics/OpponentStats.h"
#include "platform/engine/table/Table.h"
#include "platform/engine/table/TableDataSource.h"

namespace Vorlex {

/// The players met in the current board language, each once, to be invited again.
class PreviousOpponentsController : public Framewell::ScreenController,
                                    public Engine::TableDataSource,
                                    public Engine::Role<PreviousOpponentsController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* cellTemplate MEMBER m_cellTemplate)
    Q_PROPERTY(Engine::Table* tableView MEMBER m_tableView)
    Q_PROPERTY(QQuickItem* spinner MEMBER m_spinner)
    Q_PROPERTY(QQuickItem* emptyState MEMBER m_emptyState)

public:
    // userID repeats the user's id, so duplicate checks and invite marking compare plain numbers.
    // alreadyInvited is read from PeopleLists when the row is added and turns true when an invite
    // is confirmed.
    struct CellDescription {
        std::shared_ptr<Vantorra::VorlexUser> user;
        qint64 userID = 0;
        bool alreadyInvited = false;
    };

    static void Open() { Get().PushScreen(); }

    // Refers to the live rows: a merge may extend them and OnHidden empties them, so copy whatever
    // must last longer.
    [[nodiscard]] const std::vector<CellDescription>& Rows() const { return m_cellList; }

    int GetNumberOfRowsForTableView(Engine::Table& /*table*/) override { return int(m_cellList.size()); }
    qreal GetHeightForRowInTableView(Engine::Table& table, int row) override;
    Engine::TableCell* GetCellForRowInTableView(Engine::Table& table, int row) override;

protected:
    void Awake() override;
    void OnWillShow() override { m_tableView->ReloadData(); }
    void OnShown() override;
    void OnHidden() override;

private:
    void OpponentStatsListRecieved(const std::shared_ptr<Vantorra::OpponentStatsList>& list);
    void ShowListState();
    void AvoidAddingDuplicates(const std::shared_ptr<Vantorra::VorlexUser>& opponent);
    void InvitePlayerToGame(int row);
    void InviteConfirmDelegate(qint64 userId);

    QQmlComponent* m_cellTemplate = nullptr;
    Engine::Table* m_tableView = nullptr;
    QQuickItem* m_spinner = nullptr;
    QQuickItem* m_emptyState = nullptr;
    /// Until the server has answered, unless the cache already knew someone.
    bool m_loading = false;
    int m_numInstancesCreated = 0;
    std::vector<CellDescription> m_cellList;
};

} // namespace Vorlex
