/*
 * Builds the pages of reward tiles from the game configuration and keeps the page indicator in
 * step with the snapper. SetupRewardsView removes the old pages, collects the tiles, cuts them
 * into pages and adds a closing page of text. m_allTiles and m_levels run in parallel, so whatever
 * adds to one must add to the other. The tiles get their size a frame later, in a routine started
 * for each page.
 */
#include "social/profile/rewards/RewardsContentContoller.h"

#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/configuration/GameConfigurationMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/Routine.h"
#include "shop/wallet/RewardTileController.h"

#include <algorithm>
#include <cmath>

namespace Vorlex {

using namespace Engine;
using Vantorra::GameConfigurationMethods;
using Vantorra::GameFeature;

namespace {

constexpr int kCoinStackLevel = 4;
constexpr int kMostCellSize = 200;

/// Sets `text` of the item's child of that index.
void SetChildText(QQuickItem* page, int child, const QString& key)
{
    // value() gives null for an index out of range and the cast gives null for another type, so a
    // template without such a label is left as it is.
    if (auto* label = qobject_cast<Label*>(page->childItems().value(child)))
        label->SetText(Framewell::LocalizationManager::ToUpper(Framewell::Localize(key)));
}

} // namespace

void RewardsContentContoller::SetupRewardsView()
{
    // Both lists must be empty before CalculateAmountOfTiles, which only appends: a second set-up
    // would otherwise show each tile twice.
    DestroyPages();
    m_allTiles.clear();
    m_levels.clear();
    CalculateAmountOfTiles();
    CreateHorizontalPagingStats();
    // The extra one is the closing page, which is there even without tiles.
    m_indicators->Init(CalculatePages() + 1);
    // Dropping the earlier subscription first keeps a repeated set-up from adding a second one.
    m_snapper->onMoveToSnapFinished.Unsubscribe(this);
    m_snapper->onMoveToSnapFinished.Subscribe(this, &RewardsContentContoller::SnapFinished);
    m_indicators->SetActivePage(m_snapper->CurrentSnapIndex());
}

void RewardsContentContoller::DestroyPages()
{
    // childItems() returns a copy of the list, so destroying pages does not disturb the loop.
    for (QQuickItem* page : m_parentPagingContent->childItems())
        Destroy(page);
    m_indicators->Init(0);
}

void RewardsContentContoller::CalculateAmountOfTiles()
{
    // Before the configuration arrives there is nothing to show but the last page.
    const auto configuration = GameConfigurationMethods::gameConfiguration();
    if (!configuration)
        return;
    for (const auto& level : configuration->levels) {
        // This relies on the configuration listing its levels in ascending order: a lower level
        // after the first one above 40 would be left out.
        if (level.level > kLastLevel)
            break;
        // This level gets one tile more, ahead of those for its configured features.
        if (level.level == kCoinStackLevel) {
            m_allTiles.push_back(GameConfigurationMethods::GetFeatureInfoForFeature(GameFeature::VorlexCoinStack2));
            m_levels.push_back(level.level);
        }
        for (const auto& definition : level.features) {
            m_allTiles.push_back(GameConfigurationMethods::GetFeatureInfoForFeature(definition.feature));
            m_levels.push_back(level.level);
        }
    }
}

int RewardsContentContoller::CalculatePages() const
{
    // Rounds up: 16 tiles give 31 / 16 = 1 page, 17 give 32 / 16 = 2, and none give 15 / 16 = 0.
    return int(m_allTiles.size() + kTilesPerPage - 1) / kTilesPerPage;
}

void RewardsContentContoller::CreateHorizontalPagingStats()
{
    const int current = Vantorra::UserMethods::GetCurrentLevelNumber();
    for (int p = 0; p < CalculatePages(); ++p) {
        QQuickItem* page = Instantiate(m_pageTemplate, m_parentPagingContent);
        page->setObjectName(QString("Page_%1").arg(p));
        page->setWidth(Item()->width());
        StartRoutine(UpdateRectTransform(page));
        auto* grid = page->property("grid").value<QQuickItem*>();
        // Page p holds the tiles from 16p up to 16(p + 1) or the end of the list: of 20 tiles,
        // page 1 shows 16 to 19.
        for (std::size_t tile = std::size_t(p) * kTilesPerPage;
             tile < std::min(m_allTiles.size(), std::size_t(p + 1) * kTilesPerPage); ++tile) {
            QQuickItem* cell = Instantiate(m_tileTemplate, grid ? grid : page);
            // The last argument is true only above the player's level: at level 7, a tile of level
            // 7 gets false and one of level 8 gets true.
            GetComponent<RewardTileController>(cell)->SetRewardCellData(m_allTiles[tile], m_levels[tile],
                                                                        m_levels[tile] > current);
        }
    }
    QQuickItem* last = Instantiate(m_lastPageTemplate, m_parentPagingContent);
    last->setObjectName(QString("Page_%1").arg(CalculatePages()));
    last->setWidth(Item()->width());
    SetChildText(last, 0, "UNLOCKS_TEASER1");
    SetChildText(last, 2, "UNLOCKS_TEASER2");
}

int RewardsContentContoller::CellSize(qreal pageHeight, qreal roomWidth, qreal spacing)
{
    // The smallest limit wins. A page 800 high allows 200 - 30 = 170, and a room of 900 with a
    // spacing of 20 allows (900 - 60) / 4 = 210, so the cell is 170.
    const int byHeight = int(pageHeight * 0.25) - 30;
    const int byWidth = int(std::floor((roomWidth - (kColumns - 1) * spacing) / kColumns));
    return std::min({kMostCellSize, byHeight, byWidth});
}

Routine RewardsContentContoller::UpdateRectTransform(QPointer<QQuickItem> page)
{
    // The page has its final height once it has been laid out.
    co_await NextFrame();
    // Another set-up may destroy the page during the wait; the QPointer is then null.
    if (!page)
        co_return;
    if (auto* grid = page->property("grid").value<QQuickItem*>()) {
        // No wider than the cards above the pages.
        const int size = CellSize(page->height(), page->width() - 2 * m_sideMargin, grid->property("spacing").toReal());
        for (QQuickItem* cell : grid->childItems())
            cell->setSize(QSizeF(size, size));
    }
}

void RewardsContentContoller::SnapFinished(int activePage)
{
    m_indicators->SetActivePage(activePage);
}

int RewardsContentContoller::GetActivePage() const
{
    // The content moves left as the pages advance, so its x is negative: at a width of 400, an x
    // of -790 gives 1.975, which rounds to page 2.
    return int(std::lround(-m_parentPagingContent->x() / Item()->width()));
}

} // namespace Vorlex
