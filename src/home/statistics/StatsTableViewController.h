#pragma once

#include "game/miniboard/BoardMiniController.h"
#include "gameserver/model/games/GameRoundResult.h"
#include "home/statistics/SummaryController.h"
#include "platform/engine/table/Table.h"
#include "platform/engine/table/TableDataSource.h"
#include "platform/engine/time/Routine.h"
#include "shop/store/ShopCellController.h"

namespace Vorlex {

/// The words of the round in the record: those that were found, or all. The word in the middle of the list is the one
/// on the mini board and in the score panel; a spacer at each end lets the first and the last get there.
class StatsTableViewController : public Engine::Behaviour, public Engine::TableDataSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* cellTemplate MEMBER m_cellTemplate)
    Q_PROPERTY(QQmlComponent* emptyCellTemplate MEMBER m_emptyCellTemplate)
    Q_PROPERTY(Engine::Table* tableView MEMBER tableView)
    Q_PROPERTY(Vorlex::BoardMiniController* boardMiniController MEMBER m_boardMiniController)
    Q_PROPERTY(Vorlex::SummaryController* summaryController MEMBER m_summaryController)
    Q_PROPERTY(Vorlex::ShopCellController* shopCellController MEMBER m_shopCellController)

public:
    using Moves = std::vector<Vantorra::GameRoundMove>;

    void GenerateData();
    /// The words of both sides again, from the round of the record.
    void GenerateMoves();
    void SwapActiveContent(bool showAllWords);
    void OnWillShow();

    Q_INVOKABLE void BuyProduct();
    void OnProductPurchased(bool success);

    /// Best first, with their words as the tiles show them.
    [[nodiscard]] const Moves& MyMoves() const { return m_myMoves; }

    int GetNumberOfRowsForTableView(Engine::Table&) override { return int(ActiveMoves().size()) + 2; }
    qreal GetHeightForRowInTableView(Engine::Table& table, int row) override;
    Engine::TableCell* GetCellForRowInTableView(Engine::Table& table, int row) override;

    Engine::Table* tableView = nullptr;

protected:
    void Awake() override;
    void OnEnable() override { StartRoutine(FitSpacersOnceLaidOut()); }

private:
    [[nodiscard]] const Moves& ActiveMoves() const { return m_showAllWords ? m_allMoves : m_allFoundMoves; }
    [[nodiscard]] bool IsSpacer(int row) const { return row == 0 || row > std::ssize(ActiveMoves()); }
    Engine::Routine FitSpacersOnceLaidOut();
    void GenerateFoundWordsGameMode();
    void CheckBestWordAchievement() const;
    void UpdateMiniBoard();
    void ShowMove(int index);

    QQmlComponent* m_cellTemplate = nullptr;
    QQmlComponent* m_emptyCellTemplate = nullptr;
    BoardMiniController* m_boardMiniController = nullptr;
    SummaryController* m_summaryController = nullptr;
    ShopCellController* m_shopCellController = nullptr;

    Moves m_myMoves;
    Moves m_opponentMoves;
    Moves m_allFoundMoves;
    Moves m_allMoves;
    bool m_showAllWords = false;
    int m_emptyCellHeight = 0;
};

} // namespace Vorlex
