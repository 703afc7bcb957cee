/*
 * Declares the screen that lists the player's results against opponents, and the table row that
 * shows one opponent. The screen is its own table data source: the table asks it for the number of
 * rows, then for a height and a cell by row index, and row 0 is the header. Its templates and
 * child items come from QML through the properties, while the list of results arrives through a
 * callback together with an error.
 */
#pragma once

#include "account/pictures/ToggleUserImage.h"
#include "framework/navigation/ScreenController.h"
#include "gameserver/model/statistics/OpponentStats.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/table/Table.h"
#include "platform/engine/table/TableDataSource.h"

namespace Vorlex {

/// The player's wins, draws and losses against each opponent in one board language.
class GameStatisticsController : public Framewell::ScreenController,
                                 public Engine::TableDataSource,
                                 public Engine::Role<GameStatisticsController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* headerTemplate MEMBER m_headerTemplate)
    Q_PROPERTY(QQmlComponent* cellTemplate MEMBER m_cellTemplate)
    Q_PROPERTY(Engine::Table* tableView MEMBER m_tableView)
    Q_PROPERTY(QQuickItem* spinner MEMBER m_spinningLoader)
    Q_PROPERTY(QQuickItem* emptyState MEMBER m_emptyState)

public:
    // Static, so that a caller needs no instance: ProfileStatsView passes the language of the
    // statistic on its page.
    static void Open(int language);

    // Opponents therefore start at row 1, and a row index is not an index into the list of
    // opponents.
    [[nodiscard]] static bool IsHeaderCell(int row) { return row == 0; }

    int GetNumberOfRowsForTableView(Engine::Table& table) override;
    qreal GetHeightForRowInTableView(Engine::Table& table, int row) override;
    Engine::TableCell* GetCellForRowInTableView(Engine::Table& table, int row) override;

protected:
    void Awake() override;
    void OnWillShow() override;

private:
    void ShowList();
    void OpponentStatsListRecieved(const std::shared_ptr<Vantorra::OpponentStatsList>& opponentStatsList,
                                   const TessaroConnector::ErrorPtr& error);
    void OnCellBuilt(Engine::TableCell& cell);

    // QML sets these five through the MEMBER properties, so they are null until then. The
    // properties have no NOTIFY signal, so a binding does not follow a later change.
    QQmlComponent* m_headerTemplate = nullptr;
    QQmlComponent* m_cellTemplate = nullptr;
    Engine::Table* m_tableView = nullptr;
    QQuickItem* m_spinningLoader = nullptr;
    QQuickItem* m_emptyState = nullptr;

    int m_numInstancesCreated = 0;
    // Shared ownership keeps the list alive for as long as the screen refers to it.
    std::shared_ptr<Vantorra::OpponentStatsList> m_statsList;
    int m_language = 0;
};

/// The row of one opponent: who, and the wins, draws and losses against them.
class UserStatisticsCell : public Engine::TableCell {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vorlex::ToggleUserImage* avatar MEMBER m_avatar)
    Q_PROPERTY(Engine::Label* username MEMBER m_username)
    Q_PROPERTY(Engine::Label* wins MEMBER m_wins)
    Q_PROPERTY(Engine::Label* draws MEMBER m_draws)
    Q_PROPERTY(Engine::Label* losses MEMBER m_losses)
    Q_PROPERTY(QColor colorBGDark MEMBER m_colorBGDark)
    Q_PROPERTY(QColor colorBGLight MEMBER m_colorBGLight)

public:
    void SetCellData(int row, const Vantorra::OpponentStats& opponentStats);
    Q_INVOKABLE void OnClick();

private:
    ToggleUserImage* m_avatar = nullptr;
    Engine::Label* m_username = nullptr;
    Engine::Label* m_wins = nullptr;
    Engine::Label* m_draws = nullptr;
    Engine::Label* m_losses = nullptr;
    QColor m_colorBGDark;
    QColor m_colorBGLight;
    std::shared_ptr<Vantorra::VorlexUser> m_user;
};

} // namespace Vorlex
