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
}

} // namespace
} // namespace Vorlex
