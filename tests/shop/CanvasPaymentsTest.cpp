/*
 * Checks how coin packages get local prices from Facebook's graph answers, how prices are written
 * and how the pay dialog closes. Answers are set before the component logs in, and the wait after
 * it lets the queries finish. Local prices are calculated once all five packages have been read.
 */
#include "shop/canvas/FacebookPayments.h"

#include "tests/support/SceneTest.h"

namespace Vorlex {
namespace {

using namespace Testing;

/// Five packages of two dollars each, for a player who pays in dollars.
class CanvasPayments : public SceneTest {
protected:
    CanvasPayments()
    {
        for (const char* id : {"a", "b", "c", "d", "e"})
            Answer(id, Package(R"({"currency": "USD", "amount": 2})"));
    }

    FacebookPayments& Load()
    {
        auto* item =
            LoadScene(R"(Item { FacebookPayments { objectIds: ["a", "b", "c", "d", "e"] } })", {"Vorlex.Shop"});
        return *Engine::GetComponentsInChildren<FacebookPayments>(item).front();
    }

    // Keyed by the query, so a test's answer replaces the one from the constructor.
    void Answer(const QString& query, const QString& json) { Desktop().canvas.graph[query] = json; }

    // Takes one or more price objects, separated by commas, and wraps them in the price list.
    static QString Package(const QString& prices) { return R"({"url": "u", "data": {"price": [)" + prices + "]}}"; }
};

TEST_F(CanvasPayments, LocalPricesComeInThePlayersCurrencyOrFromDollars)
{
    Answer("/me/?fields=currency", R"({"currency": {"user_currency": "SEK", "usd_exchange_inverse": 10}})");
    // A price in the player's own currency wins: 12, and not 1 * 10 from the dollars.
    Answer("a", Package(R"({"currency": "USD", "amount": 1}, {"currency": "SEK", "amount": 12})"));
    // With dollars alone the exchange rate is used: 4.99 * 10 = 49.9.
    Answer("b", Package(R"({"currency": "USD", "amount": 4.99})"));
    // Neither the player's currency nor dollars, so the package gets no local price and is not
    // valid.
    Answer("c", Package(R"({"currency": "EUR", "amount": 3})"));
    FacebookPayments& payments = Load();
    payments.OnLoggedIn();
    Wait(1s);

    ASSERT_TRUE(payments.localPricesCalculated());
    const auto& packages = payments.coinPackages();
    EXPECT_DOUBLE_EQ(packages[0].localPrice, 12);
    EXPECT_DOUBLE_EQ(packages[1].localPrice, 49.9);
    EXPECT_FALSE(packages[2].valid);
    EXPECT_TRUE(packages[3].valid);
    EXPECT_EQ(packages[4].numCoins, 150000);
}

TEST_F(CanvasPayments, APackageThatDoesNotReadHoldsBackEveryLocalPrice)
{
    // Null data, a wrong type, broken JSON and an empty object all count as not read, while the
    // other four packages still arrive.
    for (const char* bad : {R"({"url": "u", "data": null})", R"({"url": 5, "data": {"price": []}})", "[", "{}"}) {
        Answer("e", bad);
        FacebookPayments& payments = Load();
        payments.OnLoggedIn();
        Wait(1s);
        EXPECT_EQ(payments.numCoinPackagesReturned(), 4) << bad;
        EXPECT_FALSE(payments.localPricesCalculated()) << bad;
        EXPECT_FALSE(payments.coinPackages()[4].valid) << bad;
    }
}

TEST_F(CanvasPayments, PricesAreWrittenWithTheirSymbolBeforeOrAfter)
{
    const auto& table = Load().currencyDataTable();
    EXPECT_EQ(table.size(), 59U);
    EXPECT_EQ(FacebookPayments::FormatPrice(1.99, table.at("USD")), "$1.99");
    EXPECT_EQ(FacebookPayments::FormatPrice(25, table.at("SEK")), "25.00kr");
    EXPECT_EQ(FacebookPayments::FormatPrice(1800, table.at("JPY")), "¥1800.00");
}

TEST_F(CanvasPayments, ThePayDialogCanBeLeftOrPaid)
{
    FacebookPayments& payments = Load();
    payments.OnLoggedIn();
    Wait(1s);
    ASSERT_TRUE(payments.localPricesCalculated());

    // Both choices use the same component, so a cancelled payment must leave it able to open the
    // dialog again.
    for (const char* choice : {"Cancel", "Pay"}) {
        payments.OnBuyCoins(payments.coinPackages()[0], nullptr);
        ASSERT_TRUE(EventuallySees("SimulatedSheet"));
        Screenshot("canvas-pay");
        Tap(choice);
        EXPECT_TRUE(Eventually([this] { return !Sees("SimulatedSheet"); }));
    }
}

} // namespace
} // namespace Vorlex
