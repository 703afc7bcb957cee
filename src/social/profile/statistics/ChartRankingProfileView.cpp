/*
 * Turns a sparse ranking history into 15 points and shows them as a line with labels on both axes.
 * GetSubSetOfData works from newest to oldest in three passes: from now back to the newest entry,
 * through the history with its gaps filled, then further back than the oldest entry.
 * SetLineChartData must run before both label methods, because it turns the points round to oldest
 * first and finds the m_max and m_min that the vertical labels use.
 */
#include "social/profile/statistics/ChartRankingProfileView.h"

#include "framework/core/Numbers.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/settings/CommonHelper.h"
#include "platform/engine/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace Vorlex {

using Vantorra::CommonHelper;
using Vantorra::UserRankingEntry;

namespace {

const QColor kLineColor(255, 142, 0, 255);
// Indexes into the points once they run from oldest to newest: 0 is the oldest and 14 the newest.
// They need all 15 points, as at() throws beyond the end.
constexpr std::array kLabelledPoints{0, 3, 7, 11, 14};

// Appends to a vector that it does not own and drops whatever comes after the 15th point, so no
// pass can overfill the chart. The loops ask IsFull only to stop early.
class Points {
public:
    explicit Points(std::vector<UserRankingEntry>& points)
        : m_points(points)
    {
    }

    [[nodiscard]] bool IsFull() const { return m_points.size() >= ChartRankingProfileView::kDays; }
    [[nodiscard]] std::size_t Count() const { return m_points.size(); }

    void Add(qint64 ranking, const QDateTime& time)
    {
        if (!IsFull())
            m_points.push_back({ranking, CommonHelper::ToUnixTime(time)});
    }

private:
    std::vector<UserRankingEntry>& m_points;
};

QDateTime TimeOf(const UserRankingEntry& entry)
{
    return CommonHelper::FromUnixTime(entry.timestamp);
}

void FillUpDataPointsUntilNow(Points& points, const UserRankingEntry& newest, const QDateTime& now)
{
    // Counting up to tomorrow includes today but leaves out the entry's own day, which
    // FillUpDataPoints adds. With the newest entry on the 3rd and now on the 6th, this gives 3
    // points: the 6th, 5th and 4th. An entry from today gives 0.
    const qint64 days = ChartRankingProfileView::DaysInBetween(TimeOf(newest), now.addDays(1));
    // A time stamp of the server's may lie ages back, so the walk ends with the chart's last point.
    for (qint64 day = 0; day < days && !points.IsFull(); ++day)
        points.Add(newest.ranking, now.addDays(-day));
}

void FillUpDataPoints(Points& points, const std::vector<UserRankingEntry>& history)
{
    for (std::size_t i = 0; i < history.size(); ++i) {
        points.Add(history[i].ranking, TimeOf(history[i]));
        if (i + 1 == history.size())
            break;
        // Each day without an entry carries the ranking that held on it: the older entry's.
        const UserRankingEntry& older = history[i + 1];
        // For entries on the 10th and the 6th the gap is 3, and the loop adds the 9th, 8th and
        // 7th; the 6th itself follows on the next turn. Two entries of the same date give -1 and
        // add nothing between them.
        const qint64 gap = ChartRankingProfileView::DaysInBetween(TimeOf(older), TimeOf(history[i]));
        for (qint64 day = gap; day >= 1 && !points.IsFull(); --day)
            points.Add(older.ranking, TimeOf(older).addDays(day));
    }
}

void AddPaddingDaysBackInTime(Points& points, const UserRankingEntry& oldest)
{
    // Ends because each turn adds a point: a history with a single entry from today gets the 14
    // days before it, all with the same ranking.
    for (int day = 1; !points.IsFull(); ++day)
        points.Add(oldest.ranking, TimeOf(oldest).addDays(-day));
}

} // namespace

void ChartRankingProfileView::SetupChart(const std::shared_ptr<Vantorra::UserStatistic>& userStats)
{
    // An empty history is shown as none: the template stays as it is.
    if (!userStats || userStats->rankingOverTime.empty())
        return;
    userStats->subsetOfRankingOverTime = GetSubSetOfData(userStats->rankingOverTime.Items(), Engine::Clock::Now());
    std::vector<UserRankingEntry>& points = userStats->subsetOfRankingOverTime.Edit();
    SetLineChartData(points);
    SetupLabelsYAxis();
    SetupLabelsXAxis(points);
}

void ChartRankingProfileView::SetupHiddenChart()
{
    if (m_emptyText)
        m_emptyText->SetText(Framewell::LocalizationManager::Localize("HIDDEN"));
}

std::vector<UserRankingEntry> ChartRankingProfileView::GetSubSetOfData(std::vector<UserRankingEntry> history,
                                                                       const QDateTime& now)
{
    std::vector<UserRankingEntry> subset;
    if (history.empty())
        return subset;
    // The passes expect the newest entry first. Entries with equal time stamps keep their given
    // order.
    std::ranges::stable_sort(history, std::ranges::greater(), &UserRankingEntry::timestamp);
    Points points(subset);
    FillUpDataPointsUntilNow(points, history.front(), now);
    FillUpDataPoints(points, history);
    if (points.Count() <= kDays - 1)
        AddPaddingDaysBackInTime(points, history.back());
    return subset;
}

qint64 ChartRankingProfileView::DaysInBetween(const QDateTime& startDate, const QDateTime& endDate)
{
    // Only the dates count, not the times: from 23:59 to 00:01 on the next day is 0.
    return startDate.date().daysTo(endDate.date()) - 1;
}

QString ChartRankingProfileView::GetDateLabel(qint64 timestamp)
{
    return Framewell::LocalizationManager::DayAndMonth(CommonHelper::FromUnixTime(timestamp).date());
}

qint64 ChartRankingProfileView::AxisValue(float value)
{
    // The default rounding mode sends a tie to the even neighbour.
    using namespace Framewell::Numbers;
    // 13 / 5 = 2.6 rounds to 3 and gives 15. For ties, 12.5 gives 2.5, then 2, then 10, while 17.5
    // gives 3.5, then 4, then 20.
    return SaturatingProduct(TruncatedTo<qint64>(std::nearbyint(value / 5)), qint64{5});
}

void ChartRankingProfileView::SetLineChartData(std::vector<UserRankingEntry>& points)
{
    // The line runs from left to right, so the oldest point must come first. This reorders the
    // caller's vector, and SetupLabelsXAxis depends on that order.
    std::ranges::reverse(points);
    std::vector<float> values;
    for (const UserRankingEntry& point : points) {
        const auto ranking = float(point.ranking);
        values.push_back(ranking);
        m_max = std::max(m_max, ranking);
        m_min = std::min(m_min, ranking);
    }
    // The padding also gives a flat history a range: rankings that are all 1200 span 1190 to 1210,
    // whereas LineChart draws nothing when top and bottom are equal.
    if (m_lineChart)
        m_lineChart->SetData(std::move(values), kLineColor, m_min - m_padding, m_max + m_padding);
}

void ChartRankingProfileView::SetupLabelsYAxis()
{
    // A ranking of the server's may lie beyond 32 bits.
    const qint64 middle = Framewell::Numbers::TruncatedTo<qint64>(m_max + m_min) / 2;
    m_yAxisTop->SetText(Framewell::LocalizationManager::Integer(AxisValue(m_max + m_padding)));
    m_yAxisMiddle->SetText(Framewell::LocalizationManager::Integer(AxisValue(float(middle))));
    m_yAxisBottom->SetText(Framewell::LocalizationManager::Integer(AxisValue(m_min - m_padding)));
}

void ChartRankingProfileView::SetupLabelsXAxis(const std::vector<UserRankingEntry>& points)
{
    const QList<QQuickItem*> labels = m_xAxisLabels->childItems();
    // Stops at the shorter of the two lists. A child that is not a label is skipped but still uses
    // up its point.
    for (std::size_t i = 0; i < kLabelledPoints.size() && qsizetype(i) < labels.size(); ++i) {
        if (auto* label = qobject_cast<Engine::Label*>(labels[qsizetype(i)]))
            label->SetText(GetDateLabel(points.at(kLabelledPoints[i]).timestamp));
    }
}

} // namespace Vorlex
