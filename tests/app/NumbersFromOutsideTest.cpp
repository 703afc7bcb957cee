/*
 * Feeds numbers at or beyond the limits of their types through the code that adds, multiplies,
 * converts or prints them, and checks the result that comes out. Each case names an input file and
 * a function; the parameterised test hands both to CheckRegression together with the running
 * fixture. Cases that need a player, products or preferences launch the app first, while the
 * others call the calculation directly on the parsed input. The usual expectation is a value held
 * at the limit of its type, since signed overflow in C++ is undefined.
 */
#include "account/notifications/NotificationManager.h"
#include "account/rateus/IncentivisedRateUsPopupController.h"
#include "game/record/GameResultData.h"
#include "game/round/AbstractGameController.h"
#include "game/round/GamePausePermissionManager.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "gameserver/model/settings/VorlexSettings.h"
#include "helpcenter/content/HelpDeskModels.h"
#include "home/results/RoundResults.h"
#include "home/statistics/StatsController.h"
#include "home/summary/ClassicGameSummaryController.h"
#include "platform/engine/controls/Label.h"
#include "platform/native/Device.h"
#include "platform/native/Preferences.h"
#include "social/achievements/AchievementsCellController.h"
#include "social/beatfriend/BeatFriendController.h"
#include "social/profile/statistics/ChartRankingProfileView.h"
#include "social/profile/statistics/ProfileStatsView.h"
#include "teams/games/ChooseOpponentController.h"
#include "teams/games/TeamGameWonPopup.h"
#include "tests/journeys/Journey.h"
#include "tests/support/Regressions.h"

#include <limits>

namespace Vorlex {
namespace {

using namespace Testing;
using namespace Vantorra;
using TessaroConnector::FromJson;

constexpr int kIntHighest = std::numeric_limits<int>::max();
constexpr int kIntLowest = std::numeric_limits<int>::min();

// The cases are plain lambdas outside the class, so the protected helpers of Journey that they
// call are made public here. A new case that needs another helper must add it to this list.
class NumbersFromOutside : public Journey {
public:
    using Journey::Desktop;
    using Journey::Find;
    using Journey::LaunchAsNewPlayer;
    using Journey::Own;
    using Journey::Reaches;
    using Journey::Sees;
};

/// A number of the server's or of a stored file that a sum or a conversion on a screen could not hold, and what the
/// screen makes of it.
using Case = RegressionCase<NumbersFromOutside>;

// The file name serves twice: it selects the input and, through CaseNameOf, names the test.
const Case kCases[]{
    {"team-game-odds-huge.json",
     [](NumbersFromOutside&, const std::string& input) {
         const auto game = FromJson<TeamGame>(input);
         EXPECT_EQ(ChooseOpponentController::WinFigure(game.betAmount, game.odds), kIntHighest);
         const TeamWinnings split = TeamWinnings::For(game.betAmount, game.odds);
         // Half of 2,147,483,647 is 1,073,741,823 in whole numbers, so the two shares add up to
         // one less than the total.
         EXPECT_EQ(std::tie(split.total, split.player, split.team),
                   std::tuple(kIntHighest, kIntHighest / 2, kIntHighest / 2));
     }},
    {"team-game-odds-lowest.json",
     [](NumbersFromOutside&, const std::string& input) {
         const auto game = FromJson<TeamGame>(input);
         const TeamWinnings split = TeamWinnings::For(game.betAmount, game.odds);
         // Taking the player's 100 from the lowest int would leave the range of int, so the team's
         // share stays at the lowest value instead of jumping to a high positive one.
         EXPECT_EQ(std::tie(split.total, split.player, split.team), std::tuple(kIntLowest, 100, kIntLowest));
     }},
    {"achievement-progress-beyond.json",
     [](NumbersFromOutside&, const std::string& input) {
         EXPECT_EQ(AchievementsCellController::Progress(FromJson<Achievement>(input)), kIntHighest);
     }},
    {"statistics-games-beyond.json",
     [](NumbersFromOutside&, const std::string& input) {
         const auto rows = ProfileStatsView::Rows(FromJson<UserStatistic>(input));
         // 4,294,967,296 is 2 to the power of 32 and fits neither a signed nor an unsigned 32-bit
         // number, so the games must be summed in a wider type.
         EXPECT_EQ(rows.at(4).second, "4,294,967,296") << "all games played";
     }},
    {"ranking-highest.json",
     [](NumbersFromOutside&, const std::string& input) {
         const auto ranking = float(FromJson<UserStatistic>(input).ranking);
         // No float equals the highest qint64; the nearest is 2 to the power of 63, one more.
         // Casting that to qint64 is undefined, so the limit has to be applied before the
         // conversion.
         EXPECT_EQ(ChartRankingProfileView::AxisValue(ranking), std::numeric_limits<qint64>::max());
     }},
    {"ranking-history-ages-apart.json",
     [](NumbersFromOutside&, const std::string& input) {
         const auto history = FromJson<UserStatistic>(input).rankingOverTime.Items();
         // Taking the first entry's own time as the present makes the case independent of the day
         // it runs. However far apart the entries lie, the chart gets exactly kDays points.
         const QDateTime now = QDateTime::fromMSecsSinceEpoch(history.front().timestamp);
         EXPECT_EQ(ChartRankingProfileView::GetSubSetOfData(history, now).size(), ChartRankingProfileView::kDays);
     }},
    {"round-number-highest.json",
     [](NumbersFromOutside& test, const std::string& input) {
         test.LaunchAsNewPlayer();
         AbstractGameController::SetCurrentGameMode(AbstractGameController::GameMode::NormalGame);
         const auto round = FromJson<GameRound>(input);
         // The expected figure is one above the highest int: the title adds one to the round
         // number, and has to do so in a wider type.
         EXPECT_TRUE(StatsController::TitleOf(&round).contains("2,147,483,648"))
             << StatsController::TitleOf(&round).toStdString();
     }},
    {"game-summary-scores-beyond.json",
     [](NumbersFromOutside& test, const std::string& input) {
         test.LaunchAsNewPlayer();
         const auto game = std::make_shared<Game>(FromJson<Game>(input));
         // Player 1 becomes the one who is logged in, which leaves player 2 as the opponent whose
         // total is read below. The rounds are brought up to date before the summary opens on
         // them.
         game->player1User = VorlexUser::LikenessOf(*UserMethods::Player());
         game->UpdateRounds();
         ClassicGameSummaryController::Open(game);
         ASSERT_TRUE(test.Reaches("GameSummaryView"));
         EXPECT_EQ(test.Find<Engine::Label>("OpponentTotal")->Text(), "2,147,483,647");
     }},
    {"tile-upgrade-config-huge.json",
     [](NumbersFromOutside& test, const std::string& input) {
         test.LaunchAsNewPlayer();
         NumbersFromOutside::Own(GameFeature::TileUpgrade1);
         // The product's config is replaced after the launch, on the product the app already
         // holds, so the record finds the huge figures when it works out the ink.
         CommerceMethods::GetProductWithName("TileUpgrade1")->config = FromJson<CommerceProduct>(input).config;
         GameResultData record;
         record.numberOfRightWords = 10;
         record.AddXP(55);
         // However large the upgrade, the gain cannot exceed the free space: with a maximum of 100
         // and 70 in the bottle it would be 30.
         EXPECT_EQ(record.GetInkGained(),
                   CommerceMethods::GetMaximumInkLevel() - CommerceMethods::GetCurrentInkAmount())
             << "all that the bottle has room for";
     }},
    {"stored-count-highest.txt",
     [](NumbersFromOutside& test, const std::string& input) {
         test.LaunchAsNewPlayer();
         // Stored as text, since that is how the input file holds it. With a multiplier of
         // 2,147,483,647 the 10 points would come to 21,474,836,470, far beyond an int.
         Platform::Preferences::Get().SetString("developmentScoreMultiplier", QString::fromStdString(input));
         GameResultData record;
         record.AddXP(10);
         EXPECT_EQ(RoundResults::FromRecord(record).Experience, kIntHighest);
     }},
    {"rate-us-last-offer-highest.txt",
     [](NumbersFromOutside& test, const std::string& input) {
         test.LaunchAsNewPlayer();
         auto& preferences = Platform::Preferences::Get();
         const QString version = QString::number(Platform::Device::Get().AppVersionCode());
         // The count of rounds is kept per app version. Setting it for the running version keeps a
         // lack of rounds from being the reason for the refusal, which is to come from the time of
         // the last offer.
         preferences.SetInt("userRoundsForThisVersion:" + version, 15);
         preferences.SetString(IncentivisedRateUsPopupController::kLastTimeRatedKey, QString::fromStdString(input));
         EXPECT_FALSE(IncentivisedRateUsPopupController::ShouldShowRateUs()) << "its days have not passed";
     }},
    {"game-pause-later-lowest.txt",
     [](NumbersFromOutside& test, const std::string& input) {
         test.LaunchAsNewPlayer();
         Platform::Preferences::Get().SetLong("showGamePausePopupLater", QString::fromStdString(input).toLongLong());
         // Compares with the rule that ignores the delay: a time in the remotest past must give
         // the same answer as no delay at all. Subtracting the lowest 64-bit number from the
         // present would overflow and could turn it into a wait.
         EXPECT_EQ(GamePausePermissionManager::TryShowGamePausePopup(false),
                   GamePausePermissionManager::ShouldShowPopup())
             << "long ago holds nothing back";
     }},
    {"game-scores-highest.json",
     [](NumbersFromOutside&, const std::string& input) {
         const auto game = FromJson<Game>(input);
         // Two equal scores share evenly. Added as ints, two of 2,147,483,647 would overflow, so
         // the sum has to be made in a wider type.
         EXPECT_DOUBLE_EQ(BeatFriendController::ShareOf(game.player1Score, game.player2Score), 0.5);
     }},
    {"help-desk-count-beyond.json",
     [](NumbersFromOutside&, const std::string& input) {
         EXPECT_EQ(QorCenterTool::ParseCategories(QString::fromStdString(input)).count, kIntHighest);
     }},
    {"comeback-notification-minutes-highest.json",
     [](NumbersFromOutside& test, const std::string& input) {
         const auto reminder = FromJson<VorlexSettings::Notification>(input);
         // The minutes are widened before the multiplication: 2,147,483,647 times 60 is
         // 128,849,018,820 seconds. The delay handed to the device is an int and must stop at its
         // highest value.
         NotificationManager::ScheduleLocalNotification(Engine::Clock::Now().addSecs(qint64(reminder.time) * 60),
                                                        "Vorlex", "Come back");
         EXPECT_EQ(test.Desktop().localNotifications.scheduled.back().delaySeconds, kIntHighest);
     }},
};

class NumbersFromOutsideTable : public NumbersFromOutside, public testing::WithParamInterface<Case> { };

TEST_P(NumbersFromOutsideTable, AreHeldWithinTheirTypes)
{
    CheckRegression("numbers", *this, GetParam());
}

// GoogleTest accepts only letters, digits and underscores in these names, while the files have
// hyphens and a dot, so the name goes through CaseNameOf.
INSTANTIATE_TEST_SUITE_P(Regressions, NumbersFromOutsideTable, testing::ValuesIn(kCases),
                         [](const auto& info) { return CaseNameOf(info.param.file); });

} // namespace
} // namespace Vorlex
