/*
 * Declares a screen that is also the data source of its own table. The table asks it for the
 * number of rows, their heights and their cells, and the answers rest on m_numRows and
 * m_participants, which have to be in place before a reload.
 */
#pragma once

#include "framework/navigation/ScreenController.h"
#include "gameserver/model/tournaments/Tournament.h"
#include "platform/engine/Role.h"
#include "platform/engine/table/Table.h"

namespace Vorlex {

/// The tournament's weekly top list: every participant with the week's score and how far they moved, under a head.
class TournamentTopListController : public Framewell::ScreenController,
                                    public Engine::TableDataSource,
                                    public Engine::Role<TournamentTopListController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Table* tableView MEMBER m_tableView)
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER m_rowTemplate)
    Q_PROPERTY(QQmlComponent* topListHeader MEMBER m_topListHeader)
    Q_PROPERTY(QString up_arrow MEMBER m_upArrow)
    Q_PROPERTY(QString down_arrow MEMBER m_downArrow)

public:
    static void Open() { Get().PushScreen(); }

    // Includes the header, so a filled list has one row more than the participants it shows.
    int GetNumberOfRowsForTableView(Engine::Table&) override { return m_numRows; }
    qreal GetHeightForRowInTableView(Engine::Table& table, int row) override
    {
        // Has to divide the rows as GetCellForRowInTableView does, or a row would get the height
        // of the other template.
        return table.HeightOf(row == 0 ? m_topListHeader : m_rowTemplate);
    }
    Engine::TableCell* GetCellForRowInTableView(Engine::Table& table, int row) override;

protected:
    void Awake() override;
    void OnWillShow() override;
    void OnHidden() override;

private:
    Engine::Table* m_tableView = nullptr;
    QQmlComponent* m_rowTemplate = nullptr;
    QQmlComponent* m_topListHeader = nullptr;
    QString m_upArrow;
    QString m_downArrow;

    // Starts at 0, so a table that asks before the first showing gets no rows and no cell is
    // looked up.
    int m_numRows = 0;
    int m_numInstancesCreated = 0;
    Vantorra::Leaderboard m_participants;
};

} // namespace Vorlex
