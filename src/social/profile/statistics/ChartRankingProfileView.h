#pragma once

#include "gameserver/model/statistics/UserStatistic.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/table/TableCell.h"
#include "social/profile/statistics/LineChart.h"

#include <QDateTime>

#include <limits>

namespace Vorlex {

/// The ranking of one board language over the last 15 days, one point a day, ending today.
class ChartRankingProfileView : public Engine::TableCell {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vorlex::LineChart* lineChart MEMBER m_lineChart)
    Q_PROPERTY(Engine::Label* yAxisTop MEMBER m_yAxisTop)
    Q_PROPERTY(Engine::Label* yAxisMiddle MEMBER m_yAxisMiddle)
    Q_PROPERTY(Engine::Label* yAxisBottom MEMBER m_yAxisBottom)
    Q_PROPERTY(QQuickItem* xAxisLabels MEMBER m_xAxisLabels)
    Q_PROPERTY(Engine::Label* emptyText MEMBER m_emptyText)

public:
    static constexpr int kDays = 15;

    /// Without a statistic or a history it changes nothing. Otherwise it also leaves the points, newest first, as
    /// the statistic's `subsetOfRankingOverTime`.
    void SetupChart(const std::shared_ptr<Vantorra::UserStatistic>& userStats);
    /// Says, where no line is drawn, that the ranking is hidden: there is one, which only the statistics pack shows.
    void SetupHiddenChart();

    /// The day and the month, as in 7/3.
    [[nodiscard]] static QString GetDateLabel(qint64 timestamp);
    /// The calendar days strictly between the two dates: -1 for the same date, 0 for adjacent ones.
    [[nodiscard]] static qint64 DaysInBetween(const QDateTime& startDate, const QDateTime& endDate);
    /// The 15 points of a history, newest first, that fill every day up to `now`.
    [[nodiscard]] static std::vector<Vantorra::UserRankingEntry>
    GetSubSetOfData(std::vector<Vantorra::UserRankingEntry> history, const QDateTime& now);
    /// A value of the vertical axis: the nearest multiple of 5, a tie going to the even multiple.
    [[nodiscard]] static qint64 AxisValue(float value);

private:
    void SetLineChartData(std::vector<Vantorra::UserRankingEntry>& points);
    void SetupLabelsYAxis();
    void SetupLabelsXAxis(const std::vector<Vantorra::UserRankingEntry>& points);

    LineChart* m_lineChart = nullptr;
    Engine::Label* m_yAxisTop = nullptr;
    Engine::Label* m_yAxisMiddle = nullptr;
    Engine::Label* m_yAxisBottom = nullptr;
    QQuickItem* m_xAxisLabels = nullptr;
    Engine::Label* m_emptyText = nullptr;

    // They hold across set-ups, as a page sets its chart up only once.
    float m_max = std::numeric_limits<float>::lowest();
    float m_min = std::numeric_limits<float>::max();
    float m_padding = 10;
};

} // namespace Vorlex
