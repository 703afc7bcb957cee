#include "social/profile/statistics/ChartRankingProfileView.h"

#include <gtest/gtest.h>

namespace Vorlex {
namespace {

using Vantorra::UserRankingEntry;

const QDateTime kNow(QDate(2026, 3, 20), QTime(15, 30));

qint64 DaysAgo(int days, QTime time = QTime(10, 0))
{
    return QDateTime(kNow.date().addDays(-days), time).toMSecsSinceEpoch();
}

int AgeInDays(const UserRankingEntry& point)
{
    return int(QDateTime::fromMSecsSinceEpoch(point.timestamp).date().daysTo(kNow.date()));
}

std::vector<qint64> Rankings(const std::vector<UserRankingEntry>& points)
{
    std::vector<qint64> rankings;
    for (const auto& point : points)
        rankings.push_back(point.ranking);
    return rankings;
}

TEST(RankingChart, CountsTheCalendarDaysBetweenTwoDates)
{
    const QDateTime late(QDate(2026, 3, 20), QTime(23, 59));
    const QDateTime early(QDate(2026, 3, 20), QTime(0, 1));
    EXPECT_EQ(ChartRankingProfileView::DaysInBetween(early, late), -1);
    EXPECT_EQ(ChartRankingProfileView::DaysInBetween(late, early.addDays(1)), 0);
    EXPECT_EQ(ChartRankingProfileView::DaysInBetween(early, late.addDays(5)), 4);
}

TEST(RankingChart, AnEntryOfTodayFillsFourteenDaysBackWithItsRanking)
{
    const auto points = ChartRankingProfileView::GetSubSetOfData({{1500, DaysAgo(0)}}, kNow);
    ASSERT_EQ(points.size(), 15U);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(points[i].ranking, 1500);
        EXPECT_EQ(AgeInDays(points[i]), i);
    }
}

TEST(RankingChart, FillsTheDaysUpToTodayAndTheGapsWithTheRankingThatHeld)
{
    // Newest three days old, the one before it five calendar days older, given oldest first.
    const auto points = ChartRankingProfileView::GetSubSetOfData({{1480, DaysAgo(8)}, {1520, DaysAgo(3)}}, kNow);
    ASSERT_EQ(points.size(), 15U);
    const std::vector<qint64> expected{1520, 1520, 1520, 1520, 1480, 1480, 1480, 1480,
                                       1480, 1480, 1480, 1480, 1480, 1480, 1480};
    EXPECT_EQ(Rankings(points), expected);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(AgeInDays(points[i]), i) << "point " << i;
}

TEST(RankingChart, KeepsTwoEntriesOfOneDateAndOnlyTheNewestFifteenDays)
{
    std::vector<UserRankingEntry> history{{1510, DaysAgo(0, QTime(9, 0))}, {1530, DaysAgo(0, QTime(12, 0))}};
    for (int day = 1; day <= 30; ++day)
        history.push_back({1400 + day, DaysAgo(day)});
    const auto points = ChartRankingProfileView::GetSubSetOfData(history, kNow);
    ASSERT_EQ(points.size(), 15U);
    EXPECT_EQ(points[0].ranking, 1530);
    EXPECT_EQ(points[1].ranking, 1510);
    EXPECT_EQ(points[2].ranking, 1401);
    EXPECT_EQ(points[14].ranking, 1413);
}

TEST(RankingChart, AnEmptyHistoryGivesNoPoints)
{
    EXPECT_TRUE(ChartRankingProfileView::GetSubSetOfData({}, kNow).empty());
}

TEST(RankingChart, RoundsAxisValuesToTheNearestMultipleOfFiveAndATieToTheEvenOne)
{
    const std::vector<std::pair<float, qint64>> cases{{1533, 1535},    {1470, 1470},    {1501, 1500},
                                                      {1512.5F, 1510}, {1517.5F, 1520}, {1490, 1490}};
    for (const auto& [value, label] : cases)
        EXPECT_EQ(ChartRankingProfileView::AxisValue(value), label) << value;
}

TEST(RankingChart, LabelsADateWithDayAndMonthWithoutLeadingZeros)
{
    EXPECT_EQ(ChartRankingProfileView::GetDateLabel(QDateTime(QDate(2026, 3, 7), QTime(8, 0)).toMSecsSinceEpoch()),
              "7/3");
}

} // namespace
} // namespace Vorlex
