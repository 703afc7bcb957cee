/*
 * Fills one statistics page from top to bottom: the chart, a row for each figure and, if asked
 * for, a row that opens the results against opponents. Whether SetupView gets a statistic decides
 * the content: with one, Rows supplies the values, and without one, HiddenRows supplies the titles
 * with a placeholder. The statistic is kept for later, because a click on the last row needs its
 * language.
 */
#include "social/profile/statistics/ProfileStatsView.h"

#include "framework/lists/TableCells.h"
#include "framework/localization/LocalizationManager.h"
#include "platform/engine/scene/Scene.h"
#include "social/profile/opponents/GameStatisticsController.h"
#include "social/profile/statistics/ChartRankingProfileView.h"
#include "social/profile/statistics/GameStatisticsCellController.h"

#include <QLocale>

namespace Vorlex {

using namespace Engine;
using Framewell::Localize;
using Framewell::LocalizeCount;
using Vantorra::UserStatistic;

namespace {

// The order is that of the rows on the page, and Rows picks titles by index. A title added or
// moved here means changing those indexes, kLongestWordRow included.
const std::array kTitles{
    "STATS_LABEL_BEST_RANKING", "Highest round score", "Highest game score", "Highest word count",
    "Number of games",          "Number of wins",      "Number of losses",   "Number of draws",
    "STATS_LABEL_WIN_STREAK",   "Longest word",        "Best word",          "STATS_LABEL_SWIPE_DISTANCE"};
constexpr std::size_t kLongestWordRow = 9;
constexpr qint64 kMillimetresPerMetre = 1000;

QString Points(int points)
{
    return LocalizeCount("X points", points);
}

QString Upper(const QString& text)
{
    return Framewell::LocalizationManager::ToUpperAsThePhone(text);
}

/// The distance is kept in millimetres, as each round measures it; the page shows whole metres.
QString SwipeDistance(qint64 swipeDistance)
{
    // The integer division drops the remainder before the conversion, so 12999 millimetres show as
    // 12 metres.
    const auto metres = float(swipeDistance / kMillimetresPerMetre);
    return Framewell::LocalizationManager::Number(metres, 'g', 7) + " " + Localize("STATS_VALUE_METERS");
}

} // namespace

std::vector<std::pair<QString, QString>> ProfileStatsView::Rows(const UserStatistic& stats)
{
    const QString bestWord = stats.bestWord.isEmpty() ? QString() : Upper(stats.bestWord);
    // The number of games is not stored but added up: 10 won, 7 lost and 3 drawn give 20. Widening
    // the first operand makes the whole sum 64 bits wide.
    std::vector<std::pair<QString, QString>> rows{
        {Localize(kTitles[0]), Framewell::LocalizationManager::Integer(stats.bestRanking)},
        {Localize(kTitles[1]), Points(stats.bestScoreInRound)},
        {Localize(kTitles[2]), Points(stats.bestScoreInMatch)},
        {Localize(kTitles[3]), Framewell::LocalizationManager::Integer(stats.mostWordsInRound)},
        {Localize(kTitles[4]), Framewell::LocalizationManager::Integer(qint64{stats.won} + stats.lost + stats.draw)},
        {Localize(kTitles[5]), Framewell::LocalizationManager::Integer(stats.won)},
        {Localize(kTitles[6]), Framewell::LocalizationManager::Integer(stats.lost)},
        {Localize(kTitles[7]), Framewell::LocalizationManager::Integer(stats.draw)},
        {Localize(kTitles[8]), Framewell::LocalizationManager::Integer(stats.winningStreak)},
    };
    // Without a longest word its row is left out and the page has eleven rows. The two rows after
    // it name their titles by fixed index, so they do not shift.
    if (!stats.longestWord.isEmpty())
        rows.emplace_back(Localize(kTitles[kLongestWordRow]), Upper(stats.longestWord));
    rows.emplace_back(Localize(kTitles[10]), bestWord + " (" + Points(stats.bestWordScore) + ")");
    rows.emplace_back(Localize(kTitles[11]), SwipeDistance(stats.swipeDistance));
    return rows;
}

std::vector<std::pair<QString, QString>> ProfileStatsView::HiddenRows()
{
    std::vector<std::pair<QString, QString>> rows;
    // Goes through all the titles, so a hidden page also has the row for the longest word.
    for (const char* title : kTitles)
        rows.emplace_back(Localize(title), Localize("HIDDEN"));
    return rows;
}

// Only adds to the content parent and removes nothing, so a second call would put another set of
// rows below the first. StatContentController creates a new page for each call.
void ProfileStatsView::SetupView(std::shared_ptr<UserStatistic> userStats, bool addGameStatisticsCell,
                                 bool statisticHidden)
{
    m_userStats = std::move(userStats);
    m_addGameStatisticsCell = addGameStatisticsCell;
    m_numberOfCells = 0;
    // The chart is created first so that it comes before the rows. A statistic that is present
    // overrides statisticHidden, so the hidden text never covers real points.
    CreateCellsForChart(!m_userStats, statisticHidden && !m_userStats);
    for (const auto& [title, data] : m_userStats ? Rows(*m_userStats) : HiddenRows())
        CreateCell(title, data);
    if (m_addGameStatisticsCell)
        CreateCellsForGameStatistics();
}

void ProfileStatsView::SetScrollable(bool scrollable)
{
    if (m_scrollView)
        m_scrollView->setProperty("interactive", scrollable);
}

void ProfileStatsView::CreateCellsForChart(bool withoutData, bool statisticHidden)
{
    QQuickItem* chart = Instantiate(m_chartTemplate, m_contentParent);
    auto* view = GetComponent<ChartRankingProfileView>(chart);
    // Given null, SetupChart leaves the template untouched, and SetupHiddenChart can then replace
    // its text.
    view->SetupChart(withoutData ? nullptr : m_userStats);
    if (statisticHidden)
        view->SetupHiddenChart();
}

void ProfileStatsView::CreateCell(const QString& title, const QString& data)
{
    QQuickItem* row = Instantiate(m_dataCellTemplate, m_contentParent);
    // The index counts the data rows from 0; neither the chart nor the row for game statistics
    // takes a number.
    GetComponent<Framewell::DataCellController>(row)->SetLabels(m_numberOfCells, title, data);
    ++m_numberOfCells;
}

void ProfileStatsView::CreateCellsForGameStatistics()
{
    QQuickItem* row = Instantiate(m_gameStatisticsCellTemplate, m_contentParent);
    auto* cell = GetComponent<GameStatisticsCellController>(row);
    cell->SetLabels(Localize("Game statistics"));
    cell->onGameStatsClicked.Subscribe(this, &ProfileStatsView::GameStatisticsClicked);
}

void ProfileStatsView::GameStatisticsClicked()
{
    // The row may also stand on a page without a statistic; there is no language to open then, and
    // the click does nothing.
    if (m_userStats)
        GameStatisticsController::Open(m_userStats->language);
}

} // namespace Vorlex
