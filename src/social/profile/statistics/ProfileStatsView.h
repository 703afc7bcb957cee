#pragma once

#include "gameserver/model/statistics/UserStatistic.h"
#include "platform/engine/scene/Behaviour.h"

#include <QQmlComponent>

namespace Vorlex {

/// One statistics page: the ranking chart and the figures of one board language, or their titles alone.
class ProfileStatsView : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* dataCellTemplate MEMBER m_dataCellTemplate)
    Q_PROPERTY(QQmlComponent* gameStatisticsCellTemplate MEMBER m_gameStatisticsCellTemplate)
    Q_PROPERTY(QQmlComponent* chartTemplate MEMBER m_chartTemplate)
    Q_PROPERTY(QQuickItem* contentParent MEMBER m_contentParent)
    Q_PROPERTY(QQuickItem* scrollView MEMBER m_scrollView)

public:
    /// Without a statistic the values are hidden. `statisticHidden` says that there is one, which the page does not
    /// show, so that its chart does not ask for a game in place of its values.
    void SetupView(std::shared_ptr<Vantorra::UserStatistic> userStats, bool addGameStatisticsCell,
                   bool statisticHidden = false);
    void SetScrollable(bool scrollable);

    /// The twelve titles, with their values.
    [[nodiscard]] static std::vector<std::pair<QString, QString>> Rows(const Vantorra::UserStatistic& stats);
    [[nodiscard]] static std::vector<std::pair<QString, QString>> HiddenRows();

private:
    void CreateCellsForChart(bool withoutData, bool statisticHidden);
    void CreateCell(const QString& title, const QString& data);
    void CreateCellsForGameStatistics();
    void GameStatisticsClicked();

    QQmlComponent* m_dataCellTemplate = nullptr;
    QQmlComponent* m_gameStatisticsCellTemplate = nullptr;
    QQmlComponent* m_chartTemplate = nullptr;
    QQuickItem* m_contentParent = nullptr;
    QQuickItem* m_scrollView = nullptr;

    bool m_addGameStatisticsCell = true;
    std::shared_ptr<Vantorra::UserStatistic> m_userStats;
    int m_numberOfCells = 0;
};

} // namespace Vorlex
