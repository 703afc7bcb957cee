/*
 * Keeps the shop as one flat list of headers and features, which the table reads by row number.
 * Start builds the fixed sections; each showing tries to add the wallpapers, subscribes to
 * commerce and player events and reloads, and hiding unsubscribes. Purchases arrive from the rows'
 * buy buttons through the subscriptions made in CellBuilt, and a bought widget also goes to a free
 * dashboard slot.
 */
#include "shop/store/ShopViewController.h"

#include "connector/environment/Environment.h"
#include "connector/environment/FilePersistantManager.h"
#include "framework/lists/TableCells.h"
#include "framework/navigation/InstantiatedViews.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/configuration/GameConfigurationMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "shop/store/ShopCellController.h"

namespace Vorlex {

using namespace Vantorra;
using TessaroConnector::FilePersistantManager;

namespace {

using enum GameFeature;

constexpr GameFeature kWidgets[] = {WidgetSpeedometer1, WidgetWordCount, WidgetGhostScore, WidgetEqualizerSpeedometer};

bool IsWidget(const QString& name)
{
    return std::ranges::any_of(kWidgets, [&](GameFeature widget) { return ToString(widget) == name; });
}

/// The first free slot of the dashboard takes the widget, unless a slot holds it already.
void PlaceWidget(const QString& name)
{
    const QString first = FilePersistantManager::GetWidgetSlot1();
    const QString second = FilePersistantManager::GetWidgetSlot2();
    // Tested before the empty slots, or a widget held by the second slot could be put in the first
    // as well. With both slots taken by others, nothing changes.
    if (first == name || second == name)
        return;
    if (first.isEmpty())
        FilePersistantManager::SetWidgetSlot1(name);
    else if (second.isEmpty())
        FilePersistantManager::SetWidgetSlot2(name);
}

} // namespace

void ShopViewController::Open()
{
    Get().PushScreen();
}

void ShopViewController::Start()
{
    m_tableView->SetDataSource(this);
    m_tableView->OnCellBuilt.Subscribe(this, &ShopViewController::CellBuilt);
    AddProducts();
}

void ShopViewController::CellBuilt(Engine::TableCell& cell)
{
    // Headers count too, and the numbers start at 1, so a name tells cells apart but not their
    // rows.
    cell.Item()->setObjectName("ShopTableViewCell_" + QString::number(++m_numInstancesCreated));
    if (auto* row = qobject_cast<ShopCellController*>(&cell)) {
        // Subscribed as the cell is built, not in GetCellForRowInTableView, where a cell handed
        // out again would gain a second subscription.
        row->buyButtonEvent.Subscribe(this, &ShopViewController::BuyButtonPressed);
        row->buyButton()->productPurchased.Subscribe(this, &ShopViewController::ProductPurchased);
    }
}

void ShopViewController::AddSection(const QString& header, std::initializer_list<GameFeature> features)
{
    ShopCellDescription title;
    title.isHeader = true;
    title.name = header;
    m_cellsList.push_back(title);
    for (const GameFeature feature : features)
        m_cellsList.emplace_back(feature);
}

void ShopViewController::AddProducts()
{
    // Only the ads section depends on this, so the list starts with 17 rows, or 15 without it.
    if (!TessaroConnector::Environment::IsInAppPurchasesDisabled())
        AddSection("STORE_SECTION_ADS_HEADER", {VorlexRemoveAds});
    AddSection("STORE_SECTION_STATS_HEADER", {StatsPack1, AllWords, Replay});
    AddSection("STORE_SECTION_WIDGETS_HEADER",
               {WidgetWordCount, WidgetSpeedometer1, WidgetGhostScore, WidgetEqualizerSpeedometer});
    AddSection("STORE_SECTION_AVATARS_HEADER", {AvatarPack1});
    AddSection("STORE_SECTION_INK_HEADER", {RefillInk, InkBottleUpgrade, TileUpgrade});
}

void ShopViewController::AddWallpapers()
{
    // Runs at each showing, so it must not add a second section.
    if (std::ranges::any_of(m_cellsList, [](const auto& row) { return row.feature == Wallpapers; }))
        return;
    // The free wallpapers get a section of their own once the player's level reaches them.
    ShopCellDescription title;
    title.isHeader = true;
    title.name = "STORE_SECTION_WALLPAPERS_HEADER";
    m_cellsList.push_back(title);
    TryAddFeature(Wallpapers);
    // Takes the header away again when TryAddFeature added nothing. After 17 rows the header is
    // row 17 and the last, so it goes, and the next showing tries again.
    FilterOutEmptySections();
}

void ShopViewController::OnWillShow()
{
    AddWallpapers();
    CommerceMethods::RegisterCommerceDetailsReadListener({this, &ShopViewController::ReloadTableData});
    CommerceMethods::InkWalletRefreshedEvent().Subscribe(this, &ShopViewController::InkWalletUpdated);
    // What another device bought shows as owned.
    UserMethods::PlayerReadEvent().Subscribe(this, &ShopViewController::ReloadTableData);
    ReloadTableData();
    m_tableView->SetScrollY(0);
}

void ShopViewController::OnWillHide()
{
    // Undoes the registration that OnWillShow made through RegisterCommerceDetailsReadListener.
    CommerceMethods::CommerceDetailsReadEvent().Unsubscribe(this);
    CommerceMethods::InkWalletRefreshedEvent().Unsubscribe(this);
    UserMethods::PlayerReadEvent().Unsubscribe(this);
}

void ShopViewController::ReloadTableData()
{
    m_tableView->ReloadData();
}

qreal ShopViewController::GetHeightForRowInTableView(Engine::Table& table, int row)
{
    return table.HeightOf(IsHeaderCell(row) ? m_headerTemplate : m_rowTemplate);
}

Engine::TableCell* ShopViewController::GetCellForRowInTableView(Engine::Table& table, int row)
{
    const ShopCellDescription& description = m_cellsList[std::size_t(row)];
    if (description.isHeader) {
        auto* header = table.Dequeue<Framewell::HeaderCellController>(m_headerTemplate);
        header->SetTitle(description.name);
        return header;
    }
    auto* cell = table.Dequeue<ShopCellController>(m_rowTemplate);
    // Both branches set the look, so a cell that was a bottom row before does not keep it.
    if (IsBottomCell(row))
        cell->SetAsBottom();
    else
        cell->SetAsNormal();
    cell->SetCell(description.feature);
    return cell;
}

bool ShopViewController::IsHeaderCell(int row) const
{
    // The range test lets IsBottomCell ask about the row after the last one.
    return row >= 0 && std::size_t(row) < m_cellsList.size() && m_cellsList[std::size_t(row)].isHeader;
}

bool ShopViewController::IsBottomCell(int row) const
{
    const bool isLast = std::size_t(row) + 1 == m_cellsList.size();
    // With the ads section, row 1 is a bottom row because row 2 is a header. The last feature of
    // the list has no header after it and needs the first test.
    return (isLast && !IsHeaderCell(row)) || IsHeaderCell(row + 1);
}

void ShopViewController::TryAddFeature(GameFeature feature)
{
    if (GameConfigurationMethods::IsFeatureAvailable(feature))
        m_cellsList.emplace_back(feature);
}

void ShopViewController::FilterOutEmptySections()
{
    // Goes backwards, so an erase moves only rows already checked, and a header that becomes the
    // last one is caught too: of two headers alone, row 1 goes first, then row 0.
    for (std::size_t row = m_cellsList.size(); row-- > 0;) {
        if (m_cellsList[row].isHeader && (row + 1 == m_cellsList.size() || m_cellsList[row + 1].isHeader))
            m_cellsList.erase(m_cellsList.begin() + std::ptrdiff_t(row));
    }
}

void ShopViewController::BuyButtonPressed(GameFeature feature)
{
    // Wallpapers are opened, not bought; the sale of another feature is reported to
    // ProductPurchased instead.
    if (feature == Wallpapers)
        Framewell::InstantiatedViews::Instance()->OpenView("WallpaperView", false);
}

void ShopViewController::ProductPurchased(const BuyButtonController::ProductPtr& product)
{
    ReloadTableData();
    const QString name = product ? product->name.value_or(QString()) : QString();
    if (IsWidget(name))
        PlaceWidget(name);
}

} // namespace Vorlex
