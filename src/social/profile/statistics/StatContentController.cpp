/*
 * Builds a statistics page for each board language and keeps the indicator, flag and language name
 * in step with the page snapped to. SetupStatsView sorts the statistics, rebuilds the pages and
 * subscribes to the snapper. Owning StatsPack1 decides whether the pages get their statistics or
 * only titles beside an offer to buy. Both ways of buying end in OnProductPurchased, which
 * rebuilds the pages from the stored statistics.
 */
#include "social/profile/statistics/StatContentController.h"

#include "account/pictures/AvatarFlagResources.h"
#include "game/rules/BoardConstants.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"
#include "shop/purchases/FeaturePurchase.h"
#include "social/profile/statistics/ProfileStatsView.h"

#include <algorithm>

namespace Vorlex {

using namespace Engine;
using Vantorra::GameFeature;
using Vantorra::UserStatistic;

void StatContentController::Start()
{
    // The row's own button buys the pack.
    if (m_shopCellController)
        m_shopCellController->buyButton()->productPurchased.Subscribe(this, [this] { OnProductPurchased(true); });
}

void StatContentController::SetupStatsView(std::shared_ptr<Vantorra::UserStatistics> userStats)
{
    m_userStats = std::move(userStats);
    // The most played language comes first, and ties keep their order. The sort changes the stored
    // list itself, so page i and statistics[i] belong together, which SnapFinished relies on.
    if (m_userStats)
        std::ranges::stable_sort(m_userStats->statistics.Edit(), std::ranges::greater(), &UserStatistic::matchesPlayed);
    DestroyPages();
    DestroyIndicators();
    if (m_userStats)
        m_indicators->Init(int(m_userStats->statistics.size()));
    CreateHorizontalPagingStats();
    m_snapper->onMoveToSnapFinished.Unsubscribe(this);
    m_snapper->onMoveToSnapFinished.Subscribe(this, &StatContentController::SnapFinished);
    // No snap has happened yet, so the flag and language name of the first page are set by hand.
    if (m_userStats && !m_userStats->statistics.empty())
        SnapFinished(0);
}

void StatContentController::DestroyPages()
{
    for (QQuickItem* page : m_parentPagingContent->childItems())
        Destroy(page);
}

void StatContentController::DestroyIndicators()
{
    m_indicators->Init(0);
}

void StatContentController::CreateHorizontalPagingStats()
{
    const bool owned = Vantorra::UserMethods::HasInventory(GameFeature::StatsPack1);
    // Without statistics there is still one page, which shows the titles without values.
    if (!m_userStats) {
        CreatePage(0, nullptr);
        ShowShopCell(owned);
        SwitchOffVerticalScrolling();
        return;
    }
    const auto& statistics = m_userStats->statistics;
    // Without the pack a page gets null in place of its statistic, and the flag tells it that one
    // exists.
    for (std::size_t i = 0; i < statistics.size(); ++i)
        CreatePage(int(i), owned ? statistics[i] : nullptr, !owned);
    // An empty list gives no pages and leaves the shop row as it was.
    if (statistics.empty())
        return;
    ShowShopCell(owned);
    if (!owned)
        SwitchOffVerticalScrolling();
}

void StatContentController::CreatePage(int index, std::shared_ptr<UserStatistic> statistic, bool statisticHidden)
{
    QQuickItem* page = Instantiate(m_pageTemplate, m_parentPagingContent);
    page->setObjectName(QString("Page_%1").arg(index));
    page->setWidth(Item()->width());
    GetComponent<ProfileStatsView>(page)->SetupView(std::move(statistic), m_addGameStatisticsCell, statisticHidden);
}

void StatContentController::ShowShopCell(bool owned)
{
    if (!m_shopCellController)
        return;
    SetActive(m_shopCellController->Item(), !owned);
    if (!owned)
        m_shopCellController->SetCell(GameFeature::StatsPack1);
}

void StatContentController::SwitchOffVerticalScrolling()
{
    // Finds the pages among the children that exist now, so it must run after they are created.
    for (ProfileStatsView* page : GetComponentsInChildren<ProfileStatsView>(m_parentPagingContent))
        page->SetScrollable(false);
}

void StatContentController::SnapFinished(int activePage)
{
    if (!m_userStats || m_userStats->statistics.empty())
        return;
    m_indicators->SetActivePage(activePage);
    // The index comes from the snapper, so it is checked before it selects a statistic.
    if (activePage < 0 || std::size_t(activePage) >= m_userStats->statistics.size())
        return;
    const int language = m_userStats->statistics[std::size_t(activePage)]->language;
    if (m_flagIcon && AvatarFlagResources::Instance())
        m_flagIcon->SetSource(AvatarFlagResources::GetFlagFromLanguage(language));
    m_languageText->SetText(QString::fromStdString(BoardConstants::GetLanguageStringForIndex(language)));
}

void StatContentController::BuyProduct()
{
    Engine::Shielded([&] {
        FeaturePurchase::Buy(GameFeature::StatsPack1, {this, &StatContentController::OnProductPurchased});
    });
}

void StatContentController::OnProductPurchased(bool success)
{
    if (!success)
        return;
    // The indicator needs no new set-up: the number of pages is the same with and without the
    // pack.
    DestroyPages();
    CreateHorizontalPagingStats();
}

} // namespace Vorlex
