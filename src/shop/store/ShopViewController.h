/*
 * Declares the shop screen as the data source of its own table. Start, showing and hiding manage
 * the row list and the subscriptions, while the table asks back for the number of rows and for the
 * height and cell of a row. A change to the list reaches the table through ReloadTableData.
 */
#pragma once

#include "framework/navigation/ScreenController.h"
#include "gameserver/model/configuration/GameFeature.h"
#include "platform/engine/table/Table.h"
#include "shop/store/BuyButtonController.h"

#include <vector>

namespace Vorlex {

/// The shop: fixed sections of feature rows, each bought through its own buy button.
class ShopViewController : public Framewell::ScreenController,
                           public Engine::TableDataSource,
                           public Engine::Role<ShopViewController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Table* tableView MEMBER m_tableView)
    Q_PROPERTY(QQmlComponent* headerTemplate MEMBER m_headerTemplate)
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER m_rowTemplate)

public:
    /// One row: a section's title, or a feature.
    struct ShopCellDescription {
        ShopCellDescription() = default;
        explicit ShopCellDescription(Vantorra::GameFeature aFeature)
            : feature(aFeature)
        {
        }

        bool isHeader = false;
        QString name; ///< A header's localization key.
        // Stays Unknown in a header, so isHeader has to be tested first.
        Vantorra::GameFeature feature = Vantorra::GameFeature::Unknown;
    };

    static void Open();

    int GetNumberOfRowsForTableView(Engine::Table&) override { return int(m_cellsList.size()); }
    qreal GetHeightForRowInTableView(Engine::Table& table, int row) override;
    Engine::TableCell* GetCellForRowInTableView(Engine::Table& table, int row) override;

    [[nodiscard]] bool IsHeaderCell(int row) const;
    // True for the last feature of a section, which gets the bottom look.
    [[nodiscard]] bool IsBottomCell(int row) const;
    // Leaves the list as it was when the feature is not available to the player yet.
    void TryAddFeature(Vantorra::GameFeature feature);
    void FilterOutEmptySections();

    void BuyButtonPressed(Vantorra::GameFeature feature);
    void ProductPurchased(const BuyButtonController::ProductPtr& product);
    // The balance decides what the ink refill row offers, so the rows are bound again.
    void InkWalletUpdated() { ReloadTableData(); }
    void ReloadTableData();

    [[nodiscard]] const std::vector<ShopCellDescription>& Rows() const { return m_cellsList; }

protected:
    void Start() override;
    void OnWillShow() override;
    void OnWillHide() override;

private:
    void CellBuilt(Engine::TableCell& cell);
    void AddProducts();
    void AddWallpapers();
    void AddSection(const QString& header, std::initializer_list<Vantorra::GameFeature> features);

    Engine::Table* m_tableView = nullptr;
    QQmlComponent* m_headerTemplate = nullptr;
    QQmlComponent* m_rowTemplate = nullptr;
    // A table row number is an index into this list, so its order is the order on screen.
    std::vector<ShopCellDescription> m_cellsList;
    // Counts the cells built, headers included, and only goes up.
    int m_numInstancesCreated = 0;
};

} // namespace Vorlex
