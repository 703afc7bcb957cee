#include "teams/chips/ChipWidgets.h"

#include <gtest/gtest.h>

namespace Vorlex {
namespace {

constexpr qint64 kMinute = 60'000;

TEST(ChipRefill, MinutesToTheNextRefillStayWithinTheHourOnEitherSide)
{
    constexpr qint64 reference = 1'700'000'000'000;
    const std::vector<std::pair<qint64, int>> table{
        {0, 60},
        {25 * kMinute + 30'000, 35},
        {59 * kMinute, 1},
        {61 * kMinute, 59},
        // A reference time still ahead of the clock.
        {-25 * kMinute, 25},
        {-61 * kMinute, 1},
    };
    for (const auto& [offset, minutes] : table)
        EXPECT_EQ(TimeUntilChipsRefill::MinutesUntilRefill(reference, reference + offset), minutes) << offset;
}

} // namespace
} // namespace Vorlex
