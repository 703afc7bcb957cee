#pragma once

#include "framework/navigation/ScreenController.h"
#include "gameserver/model/games/Game.h"
#include "platform/engine/table/Table.h"
#include "platform/engine/table/TableDataSource.h"

namespace Vorlex {

/// The game invitations that the player has sent and nobody has accepted yet, to be withdrawn.
class InvitedListController : public Framewell::ScreenController,
                              public Engine::TableDataSource,
                              public Engine::Role<InvitedListController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* cellTemplate MEMBER m_cellTemplate)
    Q_PROPERTY(Engine::Table* tableView MEMBER m_tableView)
    Q_PROPERTY(QQuickItem* emptyState MEMBER m_emptyState)

public:
    static void Open() { Get().PushScreen(); }

    int GetNumberOfRowsForTableView(Engine::Table& /*table*/) override { return int(m_cellList.size()); }
    qreal GetHeightForRowInTableView(Engine::Table& table, int row) override;
    Engine::TableCell* GetCellForRowInTableView(Engine::Table& table, int row) override;

    /// Withdraws the invitation at once, without waiting for the answer.
    void RemoveCell(int row);

protected:
    void Awake() override;
    void OnWillShow() override;

private:
    QQmlComponent* m_cellTemplate = nullptr;
    Engine::Table* m_tableView = nullptr;
    QQuickItem* m_emptyState = nullptr;
    std::vector<std::shared_ptr<Vantorra::Game>> m_cellList;
    int m_numInstancesCreated = 0;
};

} // namespace Vorlex
