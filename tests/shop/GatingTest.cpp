/*
 * Checks that a test's setting is looked up under the platform's own key and that "yes" or a
 * missing setting leaves it off.
 */
#include "shop/gating/ABTestingActiveWhen.h"

#include "tests/support/gameserver/GameServerTest.h"

namespace Vorlex {
namespace {

using namespace Testing;

class ABTesting : public GameServerTest {
protected:
    ABTesting()
    {
        // The plain newShop says false, so reading it in place of the Android key would fail the
        // test.
        settings.properties = {{"newShopAndroid", "true"}, {"newShop", "false"}, {"oddAndroid", "yes"}};
        LogIn();
    }
};

TEST_F(ABTesting, ATestIsOnOnlyWhenTheSettingOfThisPlatformSaysTrue)
{
    EXPECT_EQ(ABTestingActiveWhen::ABTestingPlatformKey("newShop"), "newShopAndroid");
    EXPECT_TRUE(ABTestingActiveWhen::IsABTestingEnabledForKey("newShop"));
    EXPECT_FALSE(ABTestingActiveWhen::IsABTestingEnabledForKey("odd"));
    EXPECT_FALSE(ABTestingActiveWhen::IsABTestingEnabledForKey("missing"));
}

} // namespace
} // namespace Vorlex
