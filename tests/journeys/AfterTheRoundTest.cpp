/*
 * Plays rounds in the running app and follows what comes after them: results, level-up,
 * statistics, achievements and replay. The tests compare three sources with each other: the
 * screen's texts, the game record in memory, and what the server or the cache holds. Several steps
 * have to come before a round starts, such as stored records, the score multiplier and the choice
 * of a long word. Screens that appear only for some rounds are polled for, or passed by repeated
 * back presses.
 */
#include "framework/localization/LocalizationManager.h"
#include "game/record/GameResultData.h"
#include "game/replay/ReplayController.h"
#include "gameserver/api/achievements/AchievementMethods.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/host/VantorraHost.h"
#include "gameserver/api/users/UserMethods.h"
#include "home/results/GameOverStatController.h"
#include "platform/engine/table/Table.h"
#include "platform/native/Preferences.h"
#include "tests/game/RoundTest.h"

#include <QRegularExpression>

namespace Testing {
namespace {

using namespace Vorlex;
using Platform::Preferences;
using Vantorra::GameMethods;
using Vantorra::UserMethods;

class AfterTheRound : public RoundTest {
protected:
    // Each test starts logged in as a new player, on the main screen.
    AfterTheRound() { LaunchAsNewPlayer(); }

    // Dereferences the search result, so the results screen must be showing.
    GameOverStatController& Bar(const QString& name) { return *Find<GameOverStatController>(name); }
};

TEST_F(AfterTheRound, APracticeRoundLeadsToItsStatisticsWhoseMiddleRowIsInFocus)
{
    GameController::Open(std::make_shared<Vantorra::Game>(), GameMode::PracticeMode);
    ASSERT_TRUE(Reaches("GameView"));
    TraceWords(6);
    Wait(2s);
    Tap("HeaderPracticeDone");
    ASSERT_TRUE(Reaches("StatsView"));
    Screenshot("stats-practice");
    // A score of a thousand or more is written grouped, as every figure is.
    EXPECT_TRUE(Sees(
        QString::fromUtf8("%1 POINTS · 6 WORDS").arg(Framewell::LocalizationManager::Integer(Record().totalScore))));
    EXPECT_FALSE(Sees("OpponentSide") || Sees("Replay"));
    // The table opens on the first move and, scrolled to its end, has the last one in focus. Both
    // are compared with the record's own list.
    EXPECT_EQ(TextOf("WordInFocus"), Record().listMoves.front().Word);

    Find<Engine::Table>("WordTable")->ScrollToEnd();
    Step();
    EXPECT_EQ(TextOf("WordInFocus"), Record().listMoves.back().Word);

    Tap("AllWordsTab");
    EXPECT_TRUE(Sees("AllWordsOffer"));
    Screenshot("stats-locked");
}

TEST_F(AfterTheRound, ARoundOfAGameLeadsThroughResultsAndLevelUpToItsStatistics)
{
    const QString home = TopScreen();
    // The round is to meet this record without beating it, so the accuracy bar reads 100% and gets
    // no badge. The longest word and the best word have no stored record, so theirs do.
    Preferences::Get().SetFloat("game.record.accuracy", 100);
    // Raises the scores so far that a single round is enough for a level-up.
    Preferences::Get().SetInt("developmentScoreMultiplier", 200);
    // Has to precede the start of the game, whose letters it decides.
    DealALongWordNext(0);
    const auto game = StartRandomGame();
    GameController::Open(game, GameMode::NormalGame);
    ASSERT_TRUE(Reaches("GameView"));
    // The best-scoring words may all be shorter than the long word, which alone brings experience.
    TraceLongestWord();
    // Seven words on top of the long one traced above, hence the 8 words expected in the results
    // and the statistics.
    const int score = PlayRound(7);
    ASSERT_TRUE(Reaches("GameOverView"));

    // Neither a tap on a figure, nor the back button, nor time may leave the results; only "Tap to
    // continue" does.
    Tap("WordsFound");
    PressBack();
    Wait(8s);
    ASSERT_EQ(TopScreen(), "GameOverView");
    Screenshot("results");
    EXPECT_FALSE(Sees("TournamentBadge"));
    EXPECT_EQ(TextOf("WordsFound"), "8");
    EXPECT_EQ(Bar("AccuracyBar").currentValueText->Text(), "100%");
    EXPECT_FALSE(Bar("AccuracyBar").levelUpBadge->isVisible());
    EXPECT_TRUE(Bar("LongestWordBar").levelUpBadge->isVisible());
    // Without a record yet, the first best word fills its bar and stands beside the record of 0.
    EXPECT_EQ(Bar("WordScoreBar").currentValueText->Text(),
              Framewell::LocalizationManager::Integer(Record().GetPointsForHighestFoundWord()));
    EXPECT_EQ(Bar("WordScoreBar").maxValueText->Text(), "0");
    EXPECT_DOUBLE_EQ(Bar("WordScoreBar").slider->FillAmount(), 1);
    EXPECT_TRUE(Bar("WordScoreBar").levelUpBadge->isVisible());
    EXPECT_EQ(GameMethods::GetGameFromCache(game->id)->rounds[0]->MyScore(), score);

    Tap("Tap to continue");
    ASSERT_TRUE(Reaches("LevelUpView"));
    Wait(3s);
    Screenshot("level-up");
    EXPECT_EQ(TextOf("LevelReached"), "2");
    // The new record is stored by the time the level-up shows.
    EXPECT_EQ(Preferences::Get().GetFloat("game.record.longestWord"), Record().longestWordLength);

    Tap("Continue");
    ASSERT_TRUE(Reaches("StatsView"));
    Screenshot("stats-game");
    EXPECT_TRUE(Sees("Round 1") && Sees("8 WORDS") && Sees("Replay"));
    EXPECT_TRUE(Preferences::Get().GetString("achievement.dictionary.words").contains(QRegularExpression("\\|\\w+")));
    // The back press is part of the condition, so it is repeated until home is on top, whatever
    // number of screens lies between.
    EXPECT_TRUE(Eventually([&] {
        PressBack();
        return TopScreen() == home;
    }));
}

TEST_F(AfterTheRound, TheCoinsThatALevelBringsShowOnTheCountersOnceTheServerHasPaidThem)
{
    const Backend::UserId anna = backend.IdOf("anna");
    // Changed on the server only; the restart below makes the app load it.
    backend.SetLevel(anna, 3);
    RestartApp();
    ASSERT_TRUE(Reaches("MainView"));
    // Read after the restart and before the round, so the 200 coins of the level are the only
    // difference expected.
    const qint64 before = backend.Balance(anna, Backend::Currency::Coins);
    Preferences::Get().SetInt("developmentScoreMultiplier", 200);
    DealALongWordNext(0);
    const auto game = StartRandomGame();
    GameController::Open(game, GameMode::NormalGame);
    ASSERT_TRUE(Reaches("GameView"));
    TraceLongestWord();
    PlayRound(1);
    Wait(8s);
    Tap("Tap to continue");
    ASSERT_TRUE(Reaches("LevelUpView"));
    Wait(3s);
    EXPECT_EQ(TextOf("LevelReached"), "4");
    EXPECT_TRUE(Sees("+200"));
    // Asserted on the server first: a counter that fails below is then late or wrong in the app,
    // not unpaid.
    ASSERT_EQ(backend.Balance(anna, Backend::Currency::Coins), before + 200);

    Tap("Continue");
    ASSERT_TRUE(Reaches("StatsView"));
    // The round's achievements show over its statistics.
    CloseAchievements();
    EXPECT_TRUE(Eventually([&] {
        PressBack();
        return TopScreen() == "MainView";
    }));
    ASSERT_TRUE(Reaches("MainView"));
    // Formatted as the counters write it, since a large balance is grouped.
    const QString paid = Framewell::LocalizationManager::Integer(before + 200);
    const auto* coins = Find("CoinWallet")->property("label").value<Engine::Label*>();
    EXPECT_TRUE(Eventually([&] { return coins->Text() == paid; })) << coins->Text().toStdString();

    Tap("HeaderStore");
    // The shop has a wallet of the same name as the main screen's, so it is searched for beneath
    // the shop's own view.
    ASSERT_TRUE(Reaches("ShopView"));
    const auto* shopCoins =
        Find("ShopView")->findChild<QQuickItem*>("CoinWallet")->property("label").value<Engine::Label*>();
    EXPECT_TRUE(Eventually([&] { return shopCoins->Text() == paid; })) << shopCoins->Text().toStdString();
}

TEST_F(AfterTheRound, ARoundsAchievementsAreMeasuredOnItAsPlayedThoughItsStatisticsTakeTheServersCopy)
{
    using Vantorra::AchievementMethods;
    // Gives no value until the achievements have been loaded, which the wait below relies on to
    // get a true starting count.
    const auto bookworm = [] {
        const auto levels = AchievementMethods::GetAchievementForKey(Vantorra::GameAchievement::BOOKWORM);
        return levels ? std::optional(levels->front()->userAchievement.stepsComplete) : std::nullopt;
    };
    ASSERT_TRUE(Eventually([&] { return bookworm().has_value(); }));
    const auto before = *bookworm();
    GameController::Open(StartRandomGame(), GameMode::NormalGame);
    ASSERT_TRUE(Reaches("GameView"));
    PlayRound(1);
    ASSERT_TRUE(Reaches("GameOverView"));
    // A word of ten letters, which the server's copy of the round does not carry back.
    const auto played = Record().currentGameRound;
    played->longestWord = "CONSTRAINT";

    ASSERT_TRUE(GoOnToStatistics());
    // A different round in the record shows that the server's copy has replaced the played one.
    // The count can then have risen only through the word put into the played round.
    ASSERT_NE(Record().currentGameRound, played) << "the statistics kept the round as played";
    EXPECT_EQ(bookworm(), before + 1);
}

TEST_F(AfterTheRound, ARoundWithoutWordsOrOpponentReachesItsStatistics)
{
    // The two modes differ in what is expected: only the tournament round is submitted, and only
    // the practice round shows the player's side.
    for (const GameMode mode : {GameMode::TournamentMode, GameMode::PracticeMode}) {
        GameController::Open(ServerGame(), mode);
        PlayRound(0);
        EXPECT_EQ(TextOf("BestWord"), "No words found");
        EXPECT_EQ(Sees("Submitting your result..."), mode != GameMode::PracticeMode);
        Tap("Tap to continue");
        ASSERT_TRUE(Reaches("StatsView"));
        EXPECT_EQ(TextOf("WordInFocus"), "No words found");
        EXPECT_EQ(Sees("MySide"), mode == GameMode::PracticeMode);
        PressBack();
        Wait(1s);
    }
}

TEST_F(AfterTheRound, TheGameOfATutorialRoundIsNotCached)
{
    const auto game = ServerGame();
    game->player1User = Vantorra::VorlexUser::WithId(UserMethods::Player()->userId);
    GameMethods::PlayRound(game, {});
    Settle();
    // Looked up once the request has settled, so that a late entry would be found as well.
    EXPECT_FALSE(GameMethods::GetGameFromCache(0));
}

TEST_F(AfterTheRound, APlayedRoundIsReplayedToTheSameScoreAndStopsWithItsClock)
{
    // Owned before the statistics open, so the tap leads into the replay and no offer covers it.
    Own(Vantorra::GameFeature::Replay);
    const auto game = StartRandomGame();
    GameController::Open(game, GameMode::NormalGame);
    const int score = PlayRound(6);
    Tap("Tap to continue");
    if (Eventually([] { return TopScreen() == "LevelUpView"; }, 3s))
        Tap("Continue");
    ASSERT_TRUE(Reaches("StatsView"));
    Tap("Replay");
    ASSERT_TRUE(Reaches("ReplayView"));
    EXPECT_FALSE(Sees("ReplayOffer"));

    const ReplayController& replay = ReplayController::Get();
    // A score above 0 shows that the replay has begun to find words; the generous limits cover a
    // replay that runs at the round's own pace.
    ASSERT_TRUE(Eventually([&] { return replay.PlayerScore() > 0; }, 120s));
    Wait(0.3s);
    Screenshot("replay");
    ASSERT_TRUE(Eventually([] { return TopScreen() == "StatsView"; }, 130s));
    EXPECT_EQ(replay.PlayerScore(), score);
    EXPECT_FALSE(replay.IsRunning());

    (void)sounds.Take();
    // The sounds so far have just been taken, so the second call reports only what these twenty
    // seconds add. A replay still ticking after its screen closed would be heard here.
    Wait(20s);
    EXPECT_EQ(sounds.Take(), "");
}

} // namespace
} // namespace Testing
