/*
 * Checks how play, statistics and finished games turn into achievement steps, and how completed
 * levels are reported and shown. The fixture serves the same three levels for every kind, so a
 * test reads its result as three numbers from StepsOf, the level of 5 steps first. Statistics are
 * set before the login, which catches up with them; rounds, words and games are then handed to
 * AchievementHelper. Several tests restart the client to prove that what was counted is stored.
 * The last test runs against a real backend instead of the scripted server.
 */
#include "gameserver/achievements/AchievementHelper.h"
#include "gameserver/achievements/ActionRules.h"
#include "gameserver/api/achievements/AchievementMethods.h"
#include "gameserver/api/achievements/AchievementRoles.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "tests/support/gameserver/GameServerTest.h"
#include "tests/support/gameserver/LiveBackendTest.h"

namespace Testing {
namespace {

using namespace Vantorra;
using enum GameAchievement;
using Steps = std::vector<qint64>;

// Loops cast the numbers from 1 up to this one to GameAchievement, so the kinds have to be
// numbered without a gap, and a new kind has to raise it.
constexpr int kKindCount = 23;

// Gives the steps level by level. A kind without levels gives an empty vector, so a comparison
// fails instead of dereferencing an empty optional.
Steps StepsOf(GameAchievement kind)
{
    Steps steps;
    for (const auto& level : AchievementMethods::GetAchievementForKey(kind).value_or(AchievementLevels()))
        steps.push_back(level->userAchievement.stepsComplete);
    return steps;
}

// Stands in for both the popup and the platform's achievement service. No test hands it over;
// being a member of the fixture is enough for it to be used.
struct FakeListeners : AchievementPopup, AchievementService {
    void Open(const AchievementLevels& levels, Engine::Callback<> onClose, std::chrono::milliseconds) override
    {
        // Only the first level is noted, so a popup that covers several levels of a kind leaves
        // one name.
        shown.append(levels.front()->name());
        // Closing at once lets the next kind follow: a single call of ShowAchievementDetailPopup
        // can then fill the list with more than one name.
        onClose();
    }
    void AuthenticateGameCenter() override { }
    void ReportAchievement(const Achievement&) override { ++reports; }

    QStringList shown;
    int reports = 0;
};

/// Every kind has three levels, of 5, 50 and 100 steps and one point each.
class AchievementsTest : public GameServerTest {
protected:
    AchievementsTest()
    {
        AchievementList list;
        for (int kind = 1; kind <= kKindCount; ++kind) {
            int number = 0;
            for (const int steps : {5, 50, 100}) {
                auto level = std::make_shared<Achievement>();
                level->SetName(*NameOf(GameAchievement(kind)));
                level->level = ++number;
                // Unique as long as a kind has fewer than ten levels: kind 12, level 3 becomes
                // 123.
                level->achievementId = kind * 10 + number;
                level->steps = steps;
                level->pointValue = 1;
                list.achievement.push_back(level);
            }
        }
        server.On("achievement/listAchievements", Reply::Ok(list));
    }

    // Takes the inside of the JSON array, one object per language. The answer is set first because
    // the login is what compares the steps with the statistics.
    void LogInWith(const std::string& statistics)
    {
        server.On("game/common/readAllPlayerStats", Reply::Ok(R"({"statistics": [)" + statistics + "]}"));
        LogIn();
    }

    // The logged-in player is always player 1 here. Games are told apart by their id, so a test
    // that wants separate games must give different ones.
    static std::shared_ptr<Game> FinishedGame(qint64 id, qint64 mine, qint64 theirs)
    {
        auto game = std::make_shared<Game>();
        game->id = id;
        game->state = GameState::FINISHED;
        game->player1User = VorlexUser::WithId(kPlayerId);
        game->player2User = VorlexUser::WithId(5);
        game->player2User->avatarId = 3001;
        game->player1Score = mine;
        game->player2Score = theirs;
        for (int round = 0; round < Game::kRoundCount; ++round)
            game->rounds.push_back(std::make_shared<GameRound>());
        // Called once the rounds are all in the list; a test that changes a round's score
        // afterwards does so on the round itself.
        game->UpdateRounds();
        return game;
    }

    FakeListeners listeners;
};

TEST_F(AchievementsTest, OnlyCompletedLevelsAreReportedAndAKindIsShownOnce)
{
    LogIn();

    AchievementMethods::UpdateStepsForAchievement(60, NOOB);
    SpeedSter::UpdateSpeedsterAchievement(2);
    AchievementHelper::ShowAchievementDetailPopup();
    Settle();

    // 60 steps fill the levels of 5 and 50 and leave the third at 60 of 100.
    EXPECT_EQ(StepsOf(NOOB), (Steps{5, 50, 60}));
    // The argument 2 names a level: that one is filled to its 50 steps and its neighbours stay
    // untouched.
    EXPECT_EQ(StepsOf(SPEEDSTER), (Steps{0, 50, 0}));
    // Two levels of NOOB and one of SPEEDSTER are complete. The third NOOB level has progress but
    // is not reported.
    EXPECT_EQ(server.SentTo("achievement/reportAchievement").size(), 3U);
    EXPECT_EQ(listeners.reports, 3);
    EXPECT_EQ(listeners.shown, (QStringList{"NOOB", "SPEEDSTER"}));
    // A percentage of the points: 23 kinds with three levels of one point make 69, and 3 of 69 is
    // 4.3, cut to 4.
    EXPECT_EQ(AchievementMethods::totalProgress(), 4);
}

TEST_F(AchievementsTest, ALoginCatchesUpWithTheStatisticsOfAllLanguages)
{
    LogInWith(R"({"language": 1, "matchesPlayed": 4, "won": 3, "winningStreak": 10, "swipeDistance": 1500},
                 {"language": 2, "matchesPlayed": 3, "won": 1, "winningStreak": 6, "swipeDistance": 1600,
                  "longestWord": "ABCDEFGHIJ", "mostGamesWonAgainstOpponent": 2})");

    // Matches are added over the languages, 4 + 3 = 7, and a level takes no more than it needs, so
    // the first stops at 5.
    EXPECT_EQ(StepsOf(HOOKED), (Steps{5, 7, 7}));
    EXPECT_EQ(StepsOf(CHECKMATE), (Steps{4, 4, 4}));
    EXPECT_EQ(StepsOf(GLOBETROTTER), (Steps{2, 0, 0}));
    EXPECT_EQ(StepsOf(JUGGERNAUT), (Steps{2, 0, 0}));
    // A streak fills a level completely or not at all; it does not count up like the matches do.
    EXPECT_EQ(StepsOf(ONFIRE), (Steps{5, 50, 0}));
    // One step per 1000 of distance, and the languages are added before the division: 3100 gives
    // 3, whereas 1500 and 1600 divided separately would give 2.
    EXPECT_EQ(StepsOf(DISTANCE), (Steps{3, 3, 3}));
    EXPECT_EQ(StepsOf(BOOKWORM), (Steps{1, 1, 1}));
    EXPECT_EQ(StepsOf(TIE), (Steps{0, 0, 0}));
}

TEST_F(AchievementsTest, ARoundIsMeasuredAgainstEachThreshold)
{
    LogInWith(R"({"language": 0, "swipeDistance": 900})");
    const auto game = FinishedGame(1, 0, 0);
    game->rounds[0]->SetResult({.SwipeDistance = 1200,
                                .LongestWord = "ABCDEFGHI",
                                .BestWordScore = 200,
                                .Score = 2999,
                                .Moves = std::vector(45, GameRoundMove{.Sequence = {0, 1, 2, 3}})},
                               true);

    AchievementHelper::CheckAchivementsForRound(*game->rounds[0]);

    // Nine letters are one too few; the word of ten in the login test above earns the step.
    EXPECT_EQ(StepsOf(BOOKWORM)[0], 0);
    EXPECT_EQ(StepsOf(TOPNOTCH)[0], 1);
    EXPECT_EQ(StepsOf(FANTASTICFOUR)[0], 1);
    // The 900 from the statistics and the 1200 of this round make 2100, so two steps. The round
    // alone would give one.
    EXPECT_EQ(StepsOf(DISTANCE)[0], 2);
    // NOLIMIT fills the levels that the round reaches, while DABOMB adds a single step to each of
    // them. Neither reaches the third level here.
    EXPECT_EQ(StepsOf(NOLIMIT), (Steps{5, 50, 0}));
    EXPECT_EQ(StepsOf(DABOMB), (Steps{1, 1, 0}));
}

TEST_F(AchievementsTest, AFinishedGameCountsOnceEvenAcrossARestart)
{
    LogInWith(R"({"language": 0, "won": 1}, {"language": 2, "won": 1})");
    const auto comeback = FinishedGame(1, 520, 470);
    comeback->rounds[0]->player2Score = comeback->rounds[1]->player2Score = 1;
    comeback->player2User->avatarId = 3000;
    // The comeback is listed twice on purpose and wins by 50 points, the second game by 51. Of the
    // two draws, 0:0 and 9:9, one counts as TIE.
    const std::vector games{comeback, comeback, FinishedGame(2, 521, 470), FinishedGame(3, 0, 0),
                            FinishedGame(4, 9, 9)};

    AchievementHelper::CheckAchievementForFinishedGames(games);

    // Four different ids among five entries, and the statistics bring no matches played.
    EXPECT_EQ(StepsOf(HOOKED)[0], 4);
    EXPECT_EQ(StepsOf(GLOBETROTTER)[0], 2) << "the language just won still counts";
    for (const GameAchievement kind : {CLOSECALL, UNDERDOG, LEMON, TIE})
        EXPECT_EQ(StepsOf(kind)[0], 1) << NameOf(kind)->toStdString();

    Restart();
    // Read before the games are checked again, so that the last line compares the steps before and
    // after.
    const Steps restored = StepsOf(HOOKED);
    AchievementHelper::CheckAchievementForFinishedGames(games);
    // Rules out that both sides are empty, which would make the comparison below pass without any
    // levels.
    EXPECT_EQ(restored.size(), 3U);
    EXPECT_EQ(StepsOf(HOOKED), restored);
}

TEST_F(AchievementsTest, WordsTracedBeforeTheLoginAddToTheStoredOnes)
{
    LogIn();
    AchievementHelper::CheckAchivementsForWord(std::vector<GameRoundMove>{{.Word = "ÖL"}, {.Word = "TEA"}});
    Restart();

    // No login follows the restart. TEA was stored before it and must not count twice, so ÖL, TEA
    // and EAT make three.
    AchievementHelper::CheckAchivementsForWord(std::vector<GameRoundMove>{{.Word = "TEA"}, {.Word = "EAT"}});

    EXPECT_EQ(StepsOf(DICTIONARY), (Steps{3, 3, 3}));
}

TEST_F(AchievementsTest, WordsTracedBeforeTheListArrivesAreKept)
{
    // Both the request of the start and that of the login fail.
    server.Once("achievement/listAchievements", Reply::ServerError("unavailable"));
    server.Once("achievement/listAchievements", Reply::ServerError("unavailable"));
    LogIn();
    // Makes sure that both failures were used up; with a list at hand the test would not show that
    // words are kept without one.
    ASSERT_FALSE(AchievementMethods::GetAchievementForKey(DICTIONARY));
    AchievementHelper::CheckAchivementsForWord(std::vector<GameRoundMove>{{.Word = "ÖL"}, {.Word = "TEA"}});

    AchievementMethods::GetAchievementList({});
    Settle();
    // The next word after the list arrives brings the kept ones along: two from before and this
    // one are three steps.
    AchievementHelper::CheckAchivementsForWord(std::vector<GameRoundMove>{{.Word = "EAT"}});

    EXPECT_EQ(StepsOf(DICTIONARY), (Steps{3, 3, 3}));
}

TEST_F(AchievementsTest, EveryKindIsDescribed)
{
    // Needs no login, as the descriptions are part of the client.
    for (int number = 1; number <= kKindCount; ++number)
        EXPECT_FALSE(AchievementMethods::GetAchievementInfoForAchievement(GameAchievement(number)).iconBig.isEmpty());
}

using LiveProgressTest = LiveBackendTest;

TEST_F(LiveProgressTest, TheBackendServesTheShopAndKeepsACompletedAchievement)
{
    Register("anna");
    EXPECT_TRUE(CommerceMethods::GetProductWithName(CommerceMethods::kRefillInk));
    EXPECT_TRUE(CommerceMethods::GetCachedCommerceWalletChips());
    EXPECT_EQ(std::ssize(AchievementMethods::mapAchievement()), kKindCount);

    Noob::UpdateNoobAchievement();
    // Fetches the list again so that the completion checked below is the one the backend has kept,
    // not just the client's own count.
    AchievementMethods::GetAchievementList({});
    Settle();

    EXPECT_TRUE(AchievementMethods::AchivementCompleted(AchievementMethods::GetAchievementForKey(NOOB).value()));
}

} // namespace
} // namespace Testing
