/*
 * Declares a screen that is also its own table's data source. The layout supplies the templates,
 * the table and the state items through the properties; the table must be set before Awake, which
 * uses it unchecked. OnWillShow, OnShown and OnHidden drive the loading, and the private callbacks
 * take the answers and clicks.
 */
#pragma once

#include "connector/messages/Receivers.h"
#include "connector/users/User.h"
#include "framework/navigation/ScreenController.h"
#include "platform/engine/table/Table.h"
#include "platform/engine/table/TableDataSource.h"

namespace Vorlex {

/// The players whom the player has blocked, to be unblocked.
class BlockedUserListController : public Framewell::ScreenController,
                                  public Engine::TableDataSource,
                                  public Engine::Role<BlockedUserListController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* cellTemplate MEMBER m_cellTemplate)
    Q_PROPERTY(QQmlComponent* loadingTemplate MEMBER m_loadingTemplate)
    Q_PROPERTY(Engine::Table* tableView MEMBER m_tableView)
    Q_PROPERTY(QQuickItem* spinner MEMBER m_spinningLoader)
    Q_PROPERTY(QQuickItem* emptyState MEMBER m_emptyState)

public:
    /// Builds the screen the first time.
    static void Open();

    // The reference is to the live list, which is emptied when the screen hides and refilled by
    // the next answer.
    [[nodiscard]] const std::vector<std::shared_ptr<TessaroConnector::User>>& Rows() const { return m_cellList; }

    int GetNumberOfRowsForTableView(Engine::Table& table) override;
    qreal GetHeightForRowInTableView(Engine::Table& table, int row) override;
    Engine::TableCell* GetCellForRowInTableView(Engine::Table& table, int row) override;

protected:
    void Awake() override;
    void OnWillShow() override;
    void OnShown() override;
    void OnHidden() override;

private:
    void GotBlockedUsersCallback(const std::shared_ptr<TessaroConnector::UserList>& list,
                                 const TessaroConnector::ErrorPtr& error);
    void OnUserCellClicked(int row);
    void UserBlockedCallback(const TessaroConnector::ErrorPtr& error);

    QQmlComponent* m_cellTemplate = nullptr;
    QQmlComponent* m_loadingTemplate = nullptr;
    Engine::Table* m_tableView = nullptr;
    QQuickItem* m_spinningLoader = nullptr;
    QQuickItem* m_emptyState = nullptr;

    // Holds no null entries, and the index is the table row once loading is over.
    std::vector<std::shared_ptr<TessaroConnector::User>> m_cellList;
    int m_numInstancesCreated = 0;
    // While true, the table has a single loading row and clicks are ignored.
    bool m_loading = true;
};

} // namespace Vorlex
