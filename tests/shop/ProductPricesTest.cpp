#include "shop/offers/ProductPrices.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Vorlex {
namespace {

// The tile upgrades' bonus is shown as a whole percent. Worked out in binary, 1.15 would come to 14.999... and show 14.
TEST(ProductPrices, ATileUpgradesBonusIsAWholePercentWorkedOutInDecimal)
{
    const std::pair<const char*, double> cases[] = {
        {"1.15", 15}, {"1.25", 25}, {"1.5", 50}, {"1.29", 29}, {"2", 100}, {" 1.1 ", 10}, {"many", 0}, {"", 0},
    };
    for (const auto& [multiplier, percent] : cases)
        EXPECT_EQ(std::trunc(BonusPercent(multiplier)), percent) << multiplier;
}

} // namespace
} // namespace Vorlex
