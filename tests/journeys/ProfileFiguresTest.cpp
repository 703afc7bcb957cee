#include "backend/core/World.h"
#include "backend/progress/Statistics.h"
#include "framework/localization/LocalizationManager.h"
#include "game/record/GameResultData.h"
#include "game/rules/BoardConstants.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/host/VantorraHost.h"
#include "home/results/GameOverStatController.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/table/Table.h"
#include "platform/native/Preferences.h"
#include "tests/journeys/Journey.h"

namespace Vorlex {
namespace {

using namespace Testing;
using Framewell::LocalizationManager;
using Framewell::Localize;
using Vantorra::GameMethods;

constexpr int kGerman = int(BoardConstants::Language::German);

void CollectTexts(const QQuickItem* item, QStringList& texts)
{
    if (const auto* label = qobject_cast<const Engine::Label*>(item); label && !label->Text().isEmpty())
        texts.append(label->Text());
    for (const QQuickItem* child : item->childItems())
        CollectTexts(child, texts);
}

/// The texts of the labels on and below the item, shown or not, in the order of the items.
QStringList TextsBelow(const QQuickItem* item)
{
    QStringList texts;
    CollectTexts(item, texts);
    return texts;
}

/// The figures that a German player's own profile shows after real games, against those of the server.
class ProfileFigures : public Journey {
protected:
    void LaunchOnAGermanPhone()
    {
        deviceSettings.profile.locale = "de_DE";
        RestartRun();
        LaunchAsNewPlayer("anna");
    }

    /// A whole game against a sample player, of that many words a round, from home to home. `atResults` runs on the
    /// results of each round, once their bars have filled.
    void PlayAWholeGame(int words, const std::function<void()>& atResults = {})
    {
        Tap(Localize("New game"));
        Tap(Localize("Find a random opponent online"));
        ASSERT_TRUE(Reaches("MainView"));
        ASSERT_TRUE(Eventually([] { return !GameMethods::GetAllGameListsFromCache().Games.empty(); }));
        CloseAchievements();
        Tap("GameCard");
        ASSERT_TRUE(Reaches("GameSummaryView"));
        for (int round = 1; round <= 3; ++round) {
            ASSERT_TRUE(EventuallySees(Localize("YOUR TURN"), 90s)) << "round " << round;
            Wait(1s);
            Tap("PlayRound");
            PlayRound(words);
            ASSERT_TRUE(Reaches("GameOverView"));
            Wait(8s);
            if (atResults)
                atResults();
            Tap(Localize("Tap to continue"));
            Wait(4s);
            if (TopScreen() == "LevelUpView")
                Tap(Localize("Continue"));
            ASSERT_TRUE(Reaches("StatsView"));
            CloseAchievements();
            Tap("HeaderBack");
            ASSERT_TRUE(Reaches("GameSummaryView"));
        }
        ASSERT_TRUE(Eventually([] { return GameMethods::GetAllGameListsFromCache().Games.empty(); }, 90s));
        // The verdict offers a rematch.
        Wait(2s);
        if (Sees(Localize("Cancel")))
            Tap(Localize("Cancel"));
        CloseAchievements();
        Tap("HeaderBack");
        ASSERT_TRUE(Reaches("MainView"));
        ASSERT_TRUE(Eventually([] { return Vantorra::VantorraHost::QueueExecutor().IsIdle(); }));
    }

    [[nodiscard]] Backend::Statistic ServersStatistic()
    {
        Backend::Statistic statistic;
        const Backend::UserId anna = backend.IdOf("anna");
        backend.Transact([&](Backend::World& world) { statistic = Backend::Statistics::Of(world, anna, kGerman); });
        return statistic;
    }

    void OpenTheProfile()
    {
        CloseAchievements();
        Tap("PlayerBar");
        ASSERT_TRUE(Reaches("ProfileView"));
    }

    void GoHome()
    {
        Tap("HeaderBack");
        ASSERT_TRUE(Reaches("MainView"));
    }

    /// What the ranking chart of the page on screen says in place of its line.
    [[nodiscard]] QString ChartMessage()
    {
        const QQuickItem* empty = FindInView("RankingChartEmpty");
        return empty ? TextsBelow(empty).join(' ') : QString();
    }

    /// The value beside that title on the statistics page on screen.
    [[nodiscard]] QString ValueOfRow(const QString& title)
    {
        const QStringList texts = TextsBelow(Find("StatsPages"));
        const qsizetype at = texts.indexOf(title);
        return at >= 0 && at + 1 < texts.size() ? texts[at + 1] : QString();
    }

    /// The texts of the achievement row that holds this text, scrolled into view.
    [[nodiscard]] QStringList AchievementRowWith(const QString& text)
    {
        auto* table = Find<Engine::Table>("AchievementTable");
        for (int row = 0; row < table->NumberOfRows(); ++row) {
            table->ScrollToRow(row);
            Wait(0.2s);
            if (const auto* cell = table->CellForRow(row); cell && TextsBelow(cell->Item()).contains(text))
                return TextsBelow(cell->Item());
        }
        return {};
    }

    [[nodiscard]] QStringList TopListRankings()
    {
        QStringList rankings;
        const auto* table = Find<Engine::Table>("TopListTable");
        for (int row = 0; row < table->NumberOfRows(); ++row) {
            if (const auto* cell = table->CellForRow(row)) {
                if (const auto* ranking = cell->Item()->findChild<Engine::Label*>("TopListRanking"))
                    rankings.append(ranking->Text());
            }
        }
        return rankings;
    }

    QString TextOf(const QString& label) { return Find(label)->property("text").toString(); }
};

TEST_F(ProfileFigures, TheSwipeDistanceReadsAlikeInTheResultsTheStatisticsAndTheAchievement)
{
    LaunchOnAGermanPhone();
    // A record with a fraction of a centimetre, which stays the scale of each shorter round.
    Platform::Preferences::Get().SetFloat("game.record.swipeDistance", 9999);
    qint64 millimetres = 0;
    PlayAWholeGame(15, [&] {
        const int round = GameResultData::Instance()->swipeDistance();
        millimetres += round;
        const auto* bar = Find<GameOverStatController>("DistanceBar");
        // The unit comes from the table, held to its number by a space that does not break.
        EXPECT_EQ(bar->currentValueText->Text(), QString::number(round / 10) + QChar::Nbsp + "cm");
        EXPECT_EQ(bar->maxValueText->Text(), QString("999,9") + QChar::Nbsp + "cm");
        Screenshot("distance-results-de");
    });
    const qint64 metres = millimetres / 1000;
    ASSERT_GE(metres, 1) << "too short a game to measure";
    EXPECT_EQ(ServersStatistic().swipeDistance, millimetres);

    // Before any new answer, as the player sees it right after the game.
    OpenTheProfile();
    Tap("AchievementsTab");
    Wait(1s);
    const QStringList distance = AchievementRowWith(Localize("ACHIEVEMENT_DISTANCE_DESCRIPTION", 10));
    EXPECT_TRUE(distance.contains(LocalizationManager::Percent(double(metres * 10))))
        << distance.join(" | ").toStdString();
    Screenshot("distance-achievement-de");

    Own(Vantorra::GameFeature::StatsPack1);
    Tap("StatsTab");
    ASSERT_TRUE(Eventually([&] { return !ValueOfRow(Localize("STATS_LABEL_SWIPE_DISTANCE")).isEmpty(); }));
    EXPECT_EQ(ValueOfRow(Localize("STATS_LABEL_SWIPE_DISTANCE")), QString::number(metres) + " m");
}

TEST_F(ProfileFigures, AfterAWholeGameTheProfileShowsTheServersRankingAndAsksForNoGame)
{
    LaunchOnAGermanPhone();
    // The newcomer's statistics are cached as they stood before the game.
    OpenTheProfile();
    Wait(2s);
    GoHome();
    PlayAWholeGame(3);
    const int ranking = ServersStatistic().ranking;
    ASSERT_NE(ranking, Backend::Statistic::kFirstRanking) << "a game that left the ranking where it began";
    const QString rank = LocalizationManager::Integer(ranking);

    OpenTheProfile();
    ASSERT_TRUE(Eventually([&] { return TextOf("StatsLanguage") == LocalizationManager::LanguageName(kGerman); }));
    Wait(1s);
    EXPECT_EQ(TextOf("ProfileRank"), rank);
    // Without the statistics pack the chart is hidden with the other values, the game being played.
    EXPECT_EQ(ChartMessage(), Localize("HIDDEN"));
    Screenshot("profile-after-a-game-de");
    Tap("TopListTab");
    EXPECT_TRUE(Eventually([&] { return TopListRankings().contains(rank); }))
        << TopListRankings().join(' ').toStdString();
    Tap("StatsTab");
    GoHome();

    // After a restart the cached copy shows the same at once, while the fresh one is on its way.
    RestartApp();
    ASSERT_TRUE(Reaches("MainView"));
    ASSERT_TRUE(Eventually([] { return Vantorra::VantorraHost::QueueExecutor().IsIdle(); }));
    backend.SetSlowness(20s);
    backend.InjectFault(Backend::TestBackend::Fault::Slow, 1, "readAllPlayerStats");
    OpenTheProfile();
    ASSERT_TRUE(Eventually([&] { return backend.IsHoldingAnswer(); }));
    EXPECT_EQ(TextOf("ProfileRank"), rank);
    ASSERT_TRUE(Eventually([&] { return backend.FaultsMet() == 1 && !backend.IsHoldingAnswer(); }));
    Wait(1s);
    EXPECT_EQ(TextOf("ProfileRank"), rank);
    GoHome();

    // With the pack, the chart draws the ranking of the game.
    Own(Vantorra::GameFeature::StatsPack1);
    OpenTheProfile();
    EXPECT_TRUE(Eventually([&] { return !Sees("RankingChartEmpty"); }));
    EXPECT_EQ(TextOf("ProfileRank"), rank);
    Screenshot("profile-after-a-game-owned-de");
}

} // namespace
} // namespace Vorlex
