#pragma once

#include "framework/paging/PageIndicatorController.h"
#include "framework/paging/ScrollViewSnapper.h"
#include "gameserver/model/statistics/UserStatistic.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Picture.h"
#include "shop/store/ShopCellController.h"

#include <QQmlComponent>

namespace Vorlex {

/// A player's statistics as pages side by side, one per board language, the one played most first. Their values show
/// only to a player who owns the statistics pack; the others see the titles and the shop row.
class StatContentController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* pageTemplate MEMBER m_pageTemplate)
    Q_PROPERTY(QQuickItem* parentPagingContent MEMBER m_parentPagingContent)
    Q_PROPERTY(Engine::Picture* flagIcon MEMBER m_flagIcon)
    Q_PROPERTY(Engine::Label* languageText MEMBER m_languageText)
    Q_PROPERTY(Vorlex::PageIndicatorController* indicators MEMBER m_indicators)
    Q_PROPERTY(Framewell::ScrollViewSnapper* snapper MEMBER m_snapper)
    Q_PROPERTY(Vorlex::ShopCellController* shopCellController MEMBER m_shopCellController)
    Q_PROPERTY(bool addGameStatisticsCell MEMBER m_addGameStatisticsCell)

public:
    /// Sorts the set's own list, so that page i shows `statistics[i]` of the caller's object.
    void SetupStatsView(std::shared_ptr<Vantorra::UserStatistics> userStats);
    void DestroyPages();
    void DestroyIndicators();
    void SnapFinished(int activePage);

    Q_INVOKABLE void BuyProduct();
    void OnProductPurchased(bool success);

    [[nodiscard]] Framewell::ScrollViewSnapper* Snapper() const { return m_snapper; }
    [[nodiscard]] const std::shared_ptr<Vantorra::UserStatistics>& UserStats() const { return m_userStats; }

protected:
    void Start() override;

private:
    void CreateHorizontalPagingStats();
    void CreatePage(int index, std::shared_ptr<Vantorra::UserStatistic> statistic, bool statisticHidden = false);
    void ShowShopCell(bool owned);
    void SwitchOffVerticalScrolling();

    QQmlComponent* m_pageTemplate = nullptr;
    QQuickItem* m_parentPagingContent = nullptr;
    Engine::Picture* m_flagIcon = nullptr;
    Engine::Label* m_languageText = nullptr;
    PageIndicatorController* m_indicators = nullptr;
    Framewell::ScrollViewSnapper* m_snapper = nullptr;
    ShopCellController* m_shopCellController = nullptr;
    bool m_addGameStatisticsCell = true;

    std::shared_ptr<Vantorra::UserStatistics> m_userStats;
};

} // namespace Vorlex
