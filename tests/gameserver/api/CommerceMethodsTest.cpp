/*
 * Checks wallets, purchases, ink prices and upgrades against a scripted shop. A purchase first
 * changes the wallet on the client, then the server answers and the balances are read again; tests
 * therefore look once before Settle and once after it. The scripted server answers every balance
 * request with 100, whatever was bought, so 100 after Settle shows that the server's value has
 * replaced the local one. The constructor logs in, which loads the catalogue, the levels and the
 * wallets for all tests.
 */
#include "gameserver/api/commerce/CommerceMethods.h"

#include "connector/commerce/CommerceRequests.h"
#include "gameserver/api/commerce/ShopRoles.h"
#include "gameserver/api/games/GameRequests.h"
#include "gameserver/api/teams/TeamRequests.h"
#include "gameserver/api/tournaments/TournamentRequests.h"
#include "tests/support/gameserver/GameServerTest.h"

namespace Testing {
namespace {

using namespace Vantorra;
using TessaroConnector::RequestGetBalance;
using TessaroConnector::RequestPurchase;
using Commerce = CommerceMethods;

// Currency 1 is coins, 6 is ink and 3 is the store's money. Prices come as an array or as a single
// object, and both must parse. AddInk has no amounts, as they depend on what is missing, and
// "many" is deliberately not a number.
constexpr char kCatalogue[] = R"({"products": [
    {"name": "Replay", "prices": [{"currency": 1, "amount": 500}, {"currency": 6, "amount": 60}]},
    {"name": "AllWords", "prices": {"currency": 6, "amount": 350}},
    {"name": "VorlexCoinStack1", "prices": {"currency": 3}, "walletAmount": {"currency": 1, "amount": 700}},
    {"name": "RefillInk", "prices": {"currency": 1}, "walletAmount": {"currency": 6}, "config": "0.6"},
    {"name": "AddInk", "prices": {"currency": 1}, "walletAmount": {"currency": 6}},
    {"name": "InkBottleUpgrade1", "config": "300"}, {"name": "InkBottleUpgrade2", "config": "400"},
    {"name": "InkBottleUpgrade3", "config": "many"}, {"name": "TileUpgrade5", "config": "2.5"}]})";

/// A feature counts as owned only when a level names it.
constexpr char kLevels[] = R"({"maxLevel": 1, "levels": {"level": 1, "deltaXP": 100, "features": [
    {"name": "Replay"}, {"name": "InkBottleUpgrade2"}, {"name": "InkBottleUpgrade3"}, {"name": "TileUpgrade5"}]}})";

// Counts how often billing is started, prices everything at 4.99 EUR and names AllWords as the
// next product of the order, for which AddInk is measured.
struct FakeShop : StoreBilling, PurchaseOrders {
    void Init() override { ++starts; }
    std::optional<QString> GetStoreCurrency(const QString&) const override { return "EUR"; }
    float GetStoreValue(const QString&) const override { return 4.99F; }
    std::optional<QString> NextProductName() const override { return "AllWords"; }

    int starts = 0;
};

/// A player with 100 in every wallet.
class CommerceMethodsTest : public GameServerTest {
protected:
    CommerceMethodsTest()
    {
        // All answers must be in place before LogIn at the end, which already asks for them.
        settings.properties = {{"gameConfigurationPurchasesUnlocked", kLevels}};
        server.On("commerce/readDetails", Reply::Ok(kCatalogue));
        server.On("commerce/getBalance", [](const SentRequest& request) {
            CommerceWallet wallet;
            wallet.currency = request.As<RequestGetBalance>().currency->toInt();
            wallet.amount = 100;
            return Reply::Ok(wallet);
        });
        LogIn();
    }

    static auto Product(const QString& name) { return Commerce::GetProductWithName(name); }
    // Goes into the client's inventory without a purchase. The product is dereferenced, so the
    // name has to be in the catalogue.
    static void Own(const QString& name) { UserMethods::AddLocallyToInventory(*Product(name)); }

    // Members exist before the constructor's body runs, so the shop is there when the login
    // begins.
    FakeShop shop;
    // Empty means that the callback has not run, which a plain bool could not tell from a failure.
    std::optional<bool> succeeded;
    Engine::Callback<bool> onDone{&owner, [this](bool success) { succeeded = success; }};
};

TEST_F(CommerceMethodsTest, ARestartKeepsTheCatalogueAndOnlyCachesTheWallets)
{
    Restart();

    EXPECT_TRUE(Product("Replay"));
    // One start for the first run and one for the restart.
    EXPECT_EQ(shop.starts, 2);
    // Without a login after the restart there is no current balance. The last known one can still
    // be read, but only from the cache.
    EXPECT_EQ(Commerce::AvailableInk(), 0);
    EXPECT_EQ(Commerce::GetCachedCommerceWalletInk()->amount, 100);
}

TEST_F(CommerceMethodsTest, APurchaseIsDebitedAtOnceAndThenTakesTheServersBalances)
{
    EXPECT_FALSE(Commerce::CanAffordProduct(Product("Replay"), "1"));
    // Replay has no price in currency 3, and a missing price must not pass for a price of zero.
    EXPECT_FALSE(Commerce::CanAffordProduct(Product("Replay"), "3"));
    EXPECT_TRUE(Commerce::CanAffordProduct(Product("Replay"), "6"));
    server.On("commerce/purchase", Reply::Ok());

    Commerce::PurchaseProduct(Product("Replay"), "6", onDone);
    // 100 less the ink price of 60, before any answer has arrived. The coins stay as they were,
    // since Replay's other price was not chosen.
    EXPECT_EQ(Commerce::AvailableInk(), 40);
    EXPECT_EQ(Commerce::AvailableCoins(), 100);
    Settle();

    EXPECT_EQ(succeeded, true);
    EXPECT_TRUE(UserMethods::HasInventory(GameFeature::Replay));
    EXPECT_EQ(Commerce::AvailableInk(), 100);
}

TEST_F(CommerceMethodsTest, ARefusedPurchaseGrantsNothingAndShowsTheServersBalanceAgain)
{
    server.On("commerce/purchase", Reply::ServerError("NO"));

    Commerce::PurchaseProduct(Product("Replay"), "6", onDone);
    // The debit happens before the refusal is known, so the ink has to come back by reading the
    // balance again.
    EXPECT_EQ(Commerce::AvailableInk(), 40);
    Settle();

    EXPECT_EQ(succeeded, false);
    EXPECT_FALSE(UserMethods::HasInventory(GameFeature::Replay));
    EXPECT_EQ(Commerce::AvailableInk(), 100);

    // Otherwise the false of the first purchase would satisfy the check of the second.
    succeeded.reset();
    Commerce::VerifyCoinsInAppPurchase(Product("VorlexCoinStack1"), "forged", 0, {}, 0, onDone);
    // The 700 coins of the stack are credited while the receipt is still unchecked. The refusal
    // set above still holds and takes them away again.
    EXPECT_EQ(Commerce::AvailableCoins(), 800);
    Settle();

    EXPECT_EQ(succeeded, false);
    EXPECT_EQ(Commerce::AvailableCoins(), 100);
}

TEST_F(CommerceMethodsTest, AStorePurchaseIsCreditedAndSentWithTheRoundedStorePrice)
{
    Commerce::VerifyCoinsInAppPurchase(Product("VorlexCoinStack1"), "receipt", 0, {}, 0, onDone);
    EXPECT_EQ(Commerce::AvailableCoins(), 800);
    Settle();

    const auto sent = server.SentTo("commerce/purchase").at(0).As<RequestPurchase>();
    // As a float, 4.99 lies slightly below its value, so 100 times the price is just under 499.
    // Cutting it off would send 498.
    EXPECT_EQ(sent.purchasePrice, 499);
    EXPECT_EQ(sent.purchaseCurrency, "EUR");
    EXPECT_EQ(sent.currency, "3");
}

TEST_F(CommerceMethodsTest, WhatTheServerPaysAsItAnswersIsReadBackIntoTheWallets)
{
    // Keeps a copy of the request, so that the same one can be sent first for a refusal and then
    // for a success.
    const auto queue = [](auto request) { return [request] { Methods::QueueExecutor().QueueRequest(request); }; };
    // A round pays its ink and the reward of a level that it reaches, in coins or ink; a prize and a league's reward
    // pay coins.
    const struct {
        QString path;
        std::function<void()> send;
        QString currencies;
    } answers[] = {
        {"game/vorlex/playRound", queue(RequestPlayRound()), "1 6"},
        {"tournament/playTournament", queue(RequestPlayTournamentRound()), "1 6"},
        {"team/playTeamRound", queue(RequestPlayTeamplayRound()), "1 6"},
        {"tournament/claimPrice", queue(RequestClaimTournamentPrice()), "1"},
        {"team/claimReward", queue(RequestClaimTeamLeaguePrice()), "1"},
    };
    // Lists the currencies asked for after the first requests, as many as the argument says. They
    // are sorted, because the order in which the balances are requested does not matter, and
    // joined to match the strings of the table.
    const auto balancesAskedSince = [this](std::size_t before) {
        QStringList currencies;
        const auto asked = server.SentTo("commerce/getBalance");
        for (auto sent = asked.begin() + std::ptrdiff_t(before); sent != asked.end(); ++sent)
            currencies.append(sent->As<RequestGetBalance>().currency.value_or(""));
        currencies.sort();
        return currencies.join(' ');
    };
    for (const auto& [path, send, currencies] : answers) {
        // Taken once for both halves: the refusal is shown to ask for nothing, so the count still
        // fits when the success is sent.
        const std::size_t before = server.SentTo("commerce/getBalance").size();
        server.On(path, Reply::ServerError("NO"));
        send();
        Settle();
        EXPECT_EQ(balancesAskedSince(before), "") << path.toStdString();

        server.On(path, Reply::Ok());
        send();
        Settle();
        EXPECT_EQ(balancesAskedSince(before), currencies) << path.toStdString();
    }
}

TEST_F(CommerceMethodsTest, AWalletAnnouncesOnlyItselfAndEndsWithItsPlayer)
{
    std::vector<qint64> heard;
    // The lambda writes to a local variable by reference, so the updates must happen while this
    // test runs.
    Commerce::RegisterChipWalletListener(
        {&owner, [&](Commerce::WalletPtr wallet) { heard.push_back(wallet->amount); }});

    Commerce::UpdateCoinsLocally(5);
    Commerce::UpdateChipsLocally(-120);
    UserMethods::Logout();
    Commerce::UpdateChipsLocally(1);

    // Just the chips are heard, 100 - 120 = -20, so a local wallet may go below zero. Neither the
    // coins nor the change after the logout reach the listener.
    EXPECT_EQ(heard, std::vector<qint64>{-20});
    EXPECT_EQ(Commerce::AvailableCoins(), 0);
}

TEST_F(CommerceMethodsTest, InkIsPricedByWhatIsMissing)
{
    // With no upgrade owned the bottle holds 200. The 100 missing units at 0.6 coins cost 60.
    EXPECT_EQ(Commerce::GetInkProduct()->prices[0].amount, 60);
    const auto forOrder = Commerce::AdjustProduct(Product("AddInk"));
    // The order's next product, AllWords, costs 350 ink and 100 are there, so 250 are added. At
    // 0.6 a unit that is 150 coins.
    EXPECT_EQ(forOrder->Amount(), 250);
    EXPECT_EQ(forOrder->prices[0].amount, 150);
}

TEST_F(CommerceMethodsTest, UpgradesFollowTheirLadders)
{
    // A price of 350 ink can never be saved up in a bottle of 200. The first upgrade holds 300 and
    // is still too small, so the second with 400 is the one required.
    EXPECT_FALSE(Commerce::CanBuyWithCurrentBottle(Product("AllWords")));
    EXPECT_EQ(Commerce::GetRequiredBottleUpgradeForProduct(Product("AllWords")), GameFeature::InkBottleUpgrade2);

    Own("InkBottleUpgrade2");
    EXPECT_EQ(Commerce::GetMaximumInkLevel(), 400);
    EXPECT_EQ(Commerce::GetInkBottleUpgradeFeature(), GameFeature::InkBottleUpgrade3);
    Own("InkBottleUpgrade3");
    // An unreadable capacity gives the default of 200, not the 400 of the smaller upgrade that is
    // also owned.
    EXPECT_EQ(Commerce::GetMaximumInkLevel(), 200) << "its capacity is no number";

    Own("TileUpgrade5");
    // 2.5 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(Commerce::GetInkMultiplier(), 2.5);
    EXPECT_EQ(Commerce::GetTileUpgradeFeature(), GameFeature::TileUpgrade1);
}

} // namespace
} // namespace Testing
