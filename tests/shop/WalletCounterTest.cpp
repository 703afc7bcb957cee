/*
 * Shows both wallet counters on a screen and checks the text they display as the server's ink
 * changes. A new balance reaches a counter by way of UpdateAvailableInk() and Settle(), and the
 * number then rolls, so the text is read after a further wait.
 */
#include "shop/wallet/WalletCounters.h"

#include "tests/shop/ShopSceneTest.h"

namespace Vorlex {
namespace {

using namespace Testing;
using Vantorra::CommerceMethods;

class WalletCounters : public ShopSceneTest {
protected:
    WalletCounters()
        : ShopSceneTest(R"({"products": []})")
    {
    }

    void Open() { LoadScene("Row { CoinWallet {} InkWallet {} }", {"Vorlex.Shop"}); }

    [[nodiscard]] QString Shown(const QString& wallet)
    {
        return Find(wallet)->property("label").value<Engine::Label*>()->Text();
    }
};

TEST_F(WalletCounters, ShowTheCachedBalancesAndRollToEachNewOne)
{
    CommerceMethods::UpdateAvailableInk();
    Settle();
    Open();
    EXPECT_EQ(Shown("CoinWallet"), "50");
    EXPECT_EQ(Shown("InkWallet"), "70");

    ink = 20;
    CommerceMethods::UpdateAvailableInk();
    Settle();
    Wait(1s);
    EXPECT_EQ(Shown("InkWallet"), "20") << "a lower balance rolls down";

    // A balance too large for the pill is written short, and rolls on from the amount itself.
    for (const auto& [balance, shown] :
         {std::pair<qint64, const char*>{std::numeric_limits<qint64>::max(), "9.2E"}, {12'399, "12.3K"}, {20, "20"}}) {
        ink = balance;
        CommerceMethods::UpdateAvailableInk();
        Settle();
        Wait(1s);
        // 12,399 gives 12.3K, so the short form cuts digits off where rounding would give 12.4K.
        EXPECT_EQ(Shown("InkWallet"), shown);
    }
}

} // namespace
} // namespace Vorlex
