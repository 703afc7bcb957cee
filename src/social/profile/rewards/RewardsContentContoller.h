#pragma once

#include "framework/paging/PageIndicatorController.h"
#include "framework/paging/ScrollViewSnapper.h"
#include "gameserver/model/configuration/FeatureInfo.h"
#include "platform/engine/scene/Behaviour.h"

#include <QQmlComponent>

namespace Vorlex {

/// The rewards tab: what each level up to 40 unlocks, sixteen tiles to a page, and a page about what comes after.
class RewardsContentContoller : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* pageTemplate MEMBER m_pageTemplate)
    Q_PROPERTY(QQmlComponent* lastPageTemplate MEMBER m_lastPageTemplate)
    Q_PROPERTY(QQmlComponent* tileTemplate MEMBER m_tileTemplate)
    Q_PROPERTY(QQuickItem* parentPagingContent MEMBER m_parentPagingContent)
    Q_PROPERTY(Vorlex::PageIndicatorController* indicators MEMBER m_indicators)
    Q_PROPERTY(Framewell::ScrollViewSnapper* snapper MEMBER m_snapper)
    /// The room that a page leaves on either side of its grid, as the screen's cards do.
    Q_PROPERTY(qreal sideMargin MEMBER m_sideMargin)

public:
    static constexpr int kTilesPerPage = 16;
    static constexpr int kLastLevel = 40;

    void SetupRewardsView();
    [[nodiscard]] int CalculatePages() const;
    void SnapFinished(int activePage);
    [[nodiscard]] int GetActivePage() const;

    /// The tiles' features and their levels, in order.
    [[nodiscard]] const std::vector<Vantorra::FeatureInfo>& Tiles() const { return m_allTiles; }
    [[nodiscard]] const std::vector<int>& Levels() const { return m_levels; }

    static constexpr int kColumns = 4;

    /// The side of a cell of a page that is that high, in a grid of four columns, with that spacing, no wider than
    /// that room.
    [[nodiscard]] static int CellSize(qreal pageHeight, qreal roomWidth, qreal spacing);

private:
    void DestroyPages();
    void CalculateAmountOfTiles();
    void CreateHorizontalPagingStats();
    Engine::Routine UpdateRectTransform(QPointer<QQuickItem> page);

    QQmlComponent* m_pageTemplate = nullptr;
    QQmlComponent* m_lastPageTemplate = nullptr;
    QQmlComponent* m_tileTemplate = nullptr;
    QQuickItem* m_parentPagingContent = nullptr;
    PageIndicatorController* m_indicators = nullptr;
    Framewell::ScrollViewSnapper* m_snapper = nullptr;
    qreal m_sideMargin = 0;

    std::vector<Vantorra::FeatureInfo> m_allTiles;
    std::vector<int> m_levels;
};

/// Marks a page of reward tiles.
class RewardsGridController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Vorlex
