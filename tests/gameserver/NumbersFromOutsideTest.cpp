/*
 * Feeds extreme numbers from server answers, settings and stored text into the game logic and
 * checks that results stop at the limits of their types, fall back to a default or stay exact
 * instead of overflowing. The table pairs an input file with a lambda that receives the fixture
 * and the input's text, and one parameterised test runs them all. A case puts its input in place
 * before LogIn if the login reads it, or afterwards if it goes straight into a cache, a player or
 * a call. The lambdas are not members of the fixture, so it makes the names it inherits public.
 */
#include "connector/commerce/CommerceRequests.h"
#include "gameserver/achievements/AchievementHelper.h"
#include "gameserver/achievements/GameRules.h"
#include "gameserver/api/achievements/AchievementMethods.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/commerce/ShopRoles.h"
#include "gameserver/api/configuration/GameConfigurationMethods.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/games/GameRequests.h"
#include "gameserver/api/settings/CommonHelper.h"
#include "gameserver/api/statistics/StatisticMethods.h"
#include "gameserver/api/teams/TeamplayHelper.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "gameserver/api/tournaments/TournamentHelper.h"
#include "gameserver/api/tournaments/TournamentMethods.h"
#include "platform/native/Preferences.h"
#include "tests/support/Regressions.h"
#include "tests/support/gameserver/GameServerTest.h"

#include <limits>

namespace Testing {
namespace {

using namespace Vantorra;
using namespace std::chrono;
using TessaroConnector::CommerceWallet;
using TessaroConnector::FromJson;
using TessaroConnector::RequestGetBalance;
using TessaroConnector::RequestPurchase;
using Commerce = CommerceMethods;

// The limit that a case expects also tells the width of the result: ink costs and experience end
// at the int limits, while coin wallets, step counts and distances end at those of qint64.
constexpr int kIntHighest = std::numeric_limits<int>::max();
constexpr int kIntLowest = std::numeric_limits<int>::min();
constexpr qint64 kHighest = std::numeric_limits<qint64>::max();
constexpr qint64 kLowest = std::numeric_limits<qint64>::min();

/// Answers the balance requests with 100 of everything, but for the wallets that a case gives.
class NumbersFromOutside : public GameServerTest {
public:
    NumbersFromOutside()
    {
        // Without a catalogue no balance is asked for.
        server.On("commerce/readDetails", Reply::Ok(R"({"products": []})"));
        // The map is searched when a request arrives, not when the handler is set, so a case can
        // still add a wallet after the fixture is built, as long as it does so before the login.
        server.On("commerce/getBalance", [this](const SentRequest& request) {
            const int currency = request.As<RequestGetBalance>().currency->toInt();
            if (const auto given = wallets.find(currency); given != wallets.end())
                return Reply::Ok(given->second);
            CommerceWallet wallet;
            wallet.currency = currency;
            wallet.amount = 100;
            return Reply::Ok(wallet);
        });
    }

    /// The catalogue holds the given products alone.
    void LogInWithProducts(const std::string& products)
    {
        // The input is the inside of a JSON array, so a file may hold one product or several with
        // commas between them. This has to be set before LogIn, because it takes the place of the
        // empty catalogue from the constructor.
        server.On("commerce/readDetails", Reply::Ok(R"({"products": [)" + products + "]}"));
        LogIn();
    }

    void LogInWithWallet(const std::string& wallet)
    {
        // The wallet is parsed just to learn its currency, the key of the map. The answer itself
        // is the text as written, so the extreme amount reaches the client without a round trip
        // through CommerceWallet.
        wallets[FromJson<CommerceWallet>(wallet).currency] = wallet;
        LogIn();
    }

    using GameServerTest::account;
    using GameServerTest::kPlayerId;
    using GameServerTest::LogIn;
    using GameServerTest::server;
    using GameServerTest::settings;
    using GameServerTest::Settle;

    std::map<int, std::string> wallets;
};

/// A store that knows every product at one price.
struct PricedStore : StoreBilling {
    // Nothing passes the store on to the code under test; a case constructs it and keeps it alive
    // until the purchase has been sent.
    explicit PricedStore(float price)
        : price(price)
    {
    }
    void Init() override { }
    std::optional<QString> GetStoreCurrency(const QString&) const override { return "EUR"; }
    float GetStoreValue(const QString&) const override { return price; }

    float price;
};

template <class T>
std::shared_ptr<T> Shared(const std::string& json)
{
    // The methods under test take their models as shared pointers, as they would come from an
    // answer or a cache.
    return std::make_shared<T>(FromJson<T>(json));
}

qint64 Now()
{
    return CommonHelper::GetCurrentUnixTimeInMilliSeconds();
}

/// An input of the server's or of a stored file that a sum or a conversion could not hold, and what is made of it.
using Case = RegressionCase<NumbersFromOutside>;

const Case kCases[]{
    {"level-deltaXP-overflow.json",
     [](NumbersFromOutside& test, const std::string& input) {
         // The level configuration travels as a property of the player's settings, which the login
         // reads, so it must be there first.
         test.settings.properties = {{"gameConfigurationPurchasesUnlocked", QString::fromStdString(input)}};
         test.LogIn();
         // Stops the case here if the input was not accepted at all; otherwise the checks below
         // would measure some other configuration.
         ASSERT_TRUE(GameConfigurationMethods::gameConfiguration());
         const auto second = GameConfigurationMethods::GetLevelConfiguration(2);
         EXPECT_EQ(second.minimumExperience, 2'000'000'000);
         // Level 2 starts at 2,000,000,000, which leaves 147,483,647 up to the highest int. A
         // larger step to the next level has to end at that limit, or the upper bound would drop
         // below the lower one.
         EXPECT_EQ(second.maximumExperience, kIntHighest);
     }},
    {"refill-ink-config-huge.json",
     [](NumbersFromOutside& test, const std::string& input) {
         test.LogInWithProducts(input);
         EXPECT_EQ(Commerce::CostForInk(30), kIntHighest);
         // The sign of the amount picks the limit: the same huge price gives the highest int for
         // 30 units and the lowest for -30.
         EXPECT_EQ(Commerce::CostForInk(-30), kIntLowest);
     }},
    {"refill-ink-config-nan.json",
     [](NumbersFromOutside& test, const std::string& input) {
         test.LogInWithProducts(input);
         // The default price is half a coin a unit, so 30 units cost 15. Converting a NaN to int
         // is undefined, hence it has to be sorted out before the multiplication.
         EXPECT_EQ(Commerce::CostForInk(30), 15) << "no number, so the default price";
     }},
    {"refill-ink-config-beyond-double.json",
     [](NumbersFromOutside& test, const std::string& input) {
         test.LogInWithProducts(input);
         // Unlike the huge price above, which is still a finite number and is held at the limit, a
         // price that no double can hold counts as unreadable and gives 30 * 0.5 = 15.
         EXPECT_EQ(Commerce::CostForInk(30), 15) << "no number, so the default price";
     }},
    {"coin-wallet-highest.json",
     [](NumbersFromOutside& test, const std::string& input) {
         test.LogInWithWallet(input);
         Commerce::UpdateCoinsLocally(50);
         // Another 50 coins on a full wallet must leave it full; a plain signed addition would
         // overflow, which is undefined.
         EXPECT_EQ(Commerce::AvailableCoins(), kHighest);
     }},
    {"ink-wallet-lowest-int.json",
     [](NumbersFromOutside& test, const std::string& input) {
         test.LogInWithWallet(input);
         EXPECT_EQ(Commerce::GetCurrentInkAmount(), kIntLowest);
         // The room in the bottle is held at its limit, and half an ink a unit is the default price.
         EXPECT_EQ(Commerce::CostToRefillInkBottle(), kIntHighest / 2);
     }},
    {"ink-price-lowest.json",
     [](NumbersFromOutside& test, const std::string& input) {
         test.LogInWithProducts(input);
         const auto product = Commerce::GetProductWithName("AllWords");
         // What is missing is the price less the ink at hand. Taking the 100 in the wallet off a
         // price that is already the lowest must not wrap into a large positive need.
         EXPECT_EQ(Commerce::MissingInkForProduct(product), kIntLowest);
         Commerce::PurchaseProduct(product, "6");
         // Debiting a price far below zero adds to the wallet, and that sum is held too. The check
         // comes without a Settle, since the server's balance of 100 would then replace the local
         // amount.
         EXPECT_EQ(Commerce::AvailableInk(), kHighest);
     }},
    {"store-price-huge.txt",
     [](NumbersFromOutside& test, const std::string& input) {
         const PricedStore store(QString::fromStdString(input).toFloat());
         test.LogIn();
         // The catalogue is empty in this case, so the product is built by hand; its name is all
         // that is filled in.
         CommerceProduct coins;
         coins.name = "VorlexCoinStack1";
         Commerce::VerifyCoinsInAppPurchase(std::make_shared<CommerceProduct>(coins), "receipt", 0, {}, 0, {});
         test.Settle();
         const auto sent = test.server.SentTo("commerce/purchase");
         ASSERT_EQ(sent.size(), 1);
         // The request carries the price in hundredths, so the store's price is multiplied by 100
         // before it has to fit an int.
         EXPECT_EQ(sent[0].As<RequestPurchase>().purchasePrice, kIntHighest);
     }},
    {"tournament-start-lowest.json",
     [](NumbersFromOutside& test, const std::string& input) {
         test.LogIn();
         TournamentMethods::TakeTournament(Shared<Tournament>(input));
         // The time since the start is now less the lowest qint64, which no qint64 holds for a
         // positive now. The day must end at the last one, not become negative or run past kDays.
         EXPECT_EQ(TournamentHelper::GetCurrentDay(), TournamentHelper::kDays);
         EXPECT_EQ(TournamentHelper::GetRemainingTimeSpan(), milliseconds::min());
     }},
    {"tournament-end-beyond.json",
     [](NumbersFromOutside& test, const std::string& input) {
         test.LogIn();
         TournamentMethods::TakeTournament(Shared<Tournament>(input));
         EXPECT_EQ(TournamentHelper::GetCurrentDay(), 1);
         // Both sides read the clock, so they are equal only while it stands still between the two
         // calls. The end itself is held at the highest qint64 before now is taken off.
         EXPECT_EQ(TournamentHelper::GetRemainingTimeSpan(), milliseconds(kHighest - Now()));
     }},
    {"tournament-daily-score-lowest.json",
     [](NumbersFromOutside& test, const std::string& input) {
         test.LogIn();
         TournamentMethods::TakeTournament(Shared<Tournament>(input));
         TournamentMethods::PlayTournamentRound({.Score = 50}, {});
         const auto& stats = TournamentHelper::GetMyDailyTournamentParticipant()->stats;
         EXPECT_EQ(stats.dailyScore, 50);
         // The step from the lowest int to a daily score of 50 is 2,147,483,698, more than an int
         // holds. The daily score takes the new value exactly, whereas the total that grows by the
         // step stops at its limit.
         EXPECT_EQ(stats.score, kIntHighest);
     }},
    {"tournament-reward-highest.json",
     [](NumbersFromOutside& test, const std::string& input) {
         test.LogIn();
         TournamentMethods::TakeTournament(Shared<Tournament>(input));
         TournamentMethods::ClaimTournamentPrice({});
         // The prize is added to the 100 coins from the login. The wallet is read before the
         // server can answer, so this is the sum made on the client.
         EXPECT_EQ(Commerce::AvailableCoins(), kHighest);
     }},
    {"game-score-highest.json",
     [](NumbersFromOutside& test, const std::string& input) {
         test.LogIn();
         const auto game = Shared<Game>(input);
         game->UpdateRounds();
         GameMethods::PlayRound(game, {.Score = 10});
         EXPECT_EQ(game->player1Score, kHighest);
     }},
    {"game-scores-highest.json",
     [](NumbersFromOutside& test, const std::string& input) {
         // The list holds a single level given as an object instead of an array, so front() below
         // is that level. It has to be in place before the login asks for it.
         test.server.On(
             "achievement/listAchievements",
             Reply::Ok(R"({"achievement": {"achievementId": 2, "name": "CLOSECALL", "level": 1, "steps": 5}})"));
         test.LogIn();
         const auto game = Shared<Game>(input);
         game->UpdateRounds();
         AchievementHelper::CheckAchivementsForGame(*game);
         const auto level = AchievementMethods::GetAchievementForKey(GameAchievement::CLOSECALL)->front();
         // Neighbouring values near the highest qint64 become the same double, so a margin of one
         // point is found only if the scores are subtracted as integers.
         EXPECT_EQ(level->userAchievement.stepsComplete, 1) << "won by a single point";
     }},
    {"player-experience-highest.json",
     [](NumbersFromOutside& test, const std::string& input) {
         test.LogIn();
         // Set after the login, which would otherwise overwrite the progress with the account's
         // own.
         UserMethods::Player()->userProgress = FromJson<UserProgress>(input);
         // Asked before the experience is added, because AddExperienceLocally changes the level
         // that the question starts from.
         EXPECT_TRUE(UserMethods::WillLevelUp(10));
         UserMethods::AddExperienceLocally(10);
         EXPECT_EQ(UserMethods::GetCurrentExperience(), kIntHighest);
         EXPECT_EQ(UserMethods::GetCurrentLevelNumber(), 2);
     }},
    {"player-level-highest.json",
     [](NumbersFromOutside& test, const std::string& input) {
         test.LogIn();
         UserMethods::Player()->userProgress = FromJson<UserProgress>(input);
         // Counting one up from the highest int would overflow, so the next level must come from
         // the end of the configured levels, here 3.
         EXPECT_EQ(UserMethods::GetNextLevel().level, 3) << "the last level";
     }},
    {"inventory-count-highest.json",
     [](NumbersFromOutside& test, const std::string& input) {
         test.LogIn();
         UserMethods::Player()->inventory = {FromJson<TessaroConnector::Item>(input)};
         CommerceProduct replay;
         replay.name = "Replay";
         UserMethods::AddLocallyToInventory(replay);
         // A product that the player already holds raises the count of its entry, so the sum is
         // read from the first and only item put there.
         EXPECT_EQ(UserMethods::Player()->inventory[0].count, kIntHighest);
     }},
    {"achievement-steps-highest.json",
     [](NumbersFromOutside& test, const std::string& input) {
         test.server.On("achievement/listAchievements", Reply::Ok(R"({"achievement": [)" + input + "]}"));
         test.LogIn();
         // Looks the level up anew at every call, since the list is fetched a second time below
         // and a pointer kept from before could belong to the old one.
         const auto level = [] { return AchievementMethods::GetAchievementForKey(GameAchievement::HOOKED)->front(); };
         AchievementMethods::UpdateStepsForAchievement(1, GameAchievement::HOOKED);
         EXPECT_EQ(level()->userAchievement.stepsComplete, kHighest);
         EXPECT_TRUE(level()->IsCompleted());

         // Fetching the list again brings back the server's steps, so that the second way of
         // adding steps starts from the same input as the first.
         AchievementMethods::GetAchievementList({});
         test.Settle();
         // Without this the last check could pass merely because the level was still complete from
         // the first half.
         ASSERT_FALSE(level()->IsCompleted());
         AchievementMethods::UpdateCompleteLevelForAchievement(1, GameAchievement::HOOKED);
         EXPECT_EQ(level()->userAchievement.stepsComplete, kHighest);
     }},
    {"statistics-sums-beyond.json",
     [](NumbersFromOutside& test, const std::string& input) {
         test.LogIn();
         const auto statistics = Shared<UserStatistics>(input);
         const UserStatistic unified = AchievementHelper::GetUnifiedStatistic(*statistics);
         // The sums over the languages end at different limits, as won is an int and swipeDistance
         // a qint64.
         EXPECT_EQ(unified.won, kIntHighest);
         EXPECT_EQ(unified.swipeDistance, kHighest);

         // Puts the same statistics where the round check reads them. A round of distance 1 is
         // then enough to push the stored value over its limit.
         Methods::Cache().DoCache(statistics);
         GameRound round;
         round.swipeDistance = 1;
         AchievementHelper::CheckAchivementsForRound(round);
         EXPECT_EQ(StatisticMethods::GetAllPlayerStatisticFromCache()->statistics[0]->swipeDistance, kHighest);
     }},
    {"team-reward-beyond.json",
     [](NumbersFromOutside& test, const std::string& input) {
         // The team belongs to the account that the login reads, so it has to be set first.
         test.account.teamDetails = TeamDetails{.teamId = 9};
         test.LogIn();
         TeamplayMethods::SetArchivedLeague(Shared<TeamLeague>(input));
         EXPECT_EQ(TeamplayHelper::GetRewardAmount(), kIntHighest);
     }},
    {"ranking-highest.json",
     [](NumbersFromOutside& test, const std::string& input) {
         test.LogIn();
         // The requested ranking is worked out from the cached statistic, which is why this comes
         // before the request for an opponent.
         Methods::Cache().DoCache(Shared<UserStatistic>(input));
         GameMethods::RequestRandomOpponent(0);
         test.Settle();
         const auto sent = test.server.SentTo("game/common/createGame");
         ASSERT_EQ(sent.size(), 1);
         EXPECT_EQ(sent[0].As<RequestCreateGame>().game->requestedRanking, kIntHighest);
     }},
    {"stored-count-highest.txt",
     [](NumbersFromOutside& test, const std::string& input) {
         test.LogIn();
         auto& preferences = Platform::Preferences::Get();
         // Stored as text, just as the input is written, and read back as a number by the counter.
         // The next count must stay at the highest int instead of starting over below zero.
         preferences.SetString("launchCount", QString::fromStdString(input));
         UserMethods::IncrementLaunchCount();
         EXPECT_EQ(UserMethods::launchCount(), kIntHighest);

         preferences.SetString(Lemon::kCountKey, QString::fromStdString(input));
         Game game;
         game.player1User = VorlexUser::WithId(NumbersFromOutside::kPlayerId);
         game.player2User = VorlexUser::WithId(5);
         Lemon::Update(game);
         EXPECT_EQ(preferences.GetInt(Lemon::kCountKey), kIntHighest);
     }},
};

// The table's lambdas take the plain fixture, so that class has to exist before the table does.
// The parameter is added here, once Case is known.
class NumbersFromOutsideTable : public NumbersFromOutside, public testing::WithParamInterface<Case> { };

TEST_P(NumbersFromOutsideTable, AreHeldWithinTheirTypes)
{
    CheckRegression("numbers", *this, GetParam());
}

// GoogleTest accepts only letters, digits and underscores in these names, while the file names
// have dashes and dots, so they go through CaseNameOf.
INSTANTIATE_TEST_SUITE_P(Regressions, NumbersFromOutsideTable, testing::ValuesIn(kCases),
                         [](const auto& info) { return CaseNameOf(info.param.file); });

} // namespace
} // namespace Testing
