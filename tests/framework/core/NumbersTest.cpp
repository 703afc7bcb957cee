/*
 * Checks the number helpers at the edges of int, unsigned and 64-bit integers, where a plain cast
 * or sum would overflow. Conversions run through a table of doubles and some single cases, and
 * arithmetic follows.
 */
#include "framework/core/Numbers.h"

#include <gmock/gmock.h>

#include <cstdint>

namespace Framewell::Numbers {
namespace {

constexpr auto kIntHighest = std::numeric_limits<int>::max();
constexpr auto kIntLowest = std::numeric_limits<int>::min();
constexpr auto kHighest = std::numeric_limits<std::int64_t>::max();
constexpr auto kLowest = std::numeric_limits<std::int64_t>::min();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(Numbers, AConversionStopsAtTheLimitsOnlyWhereTheValueLiesBeyondThem)
{
    // The fraction is cut before the limits matter: -2147483648.9 becomes exactly kIntLowest. NaN
    // lies on neither side and gives 0.
    const std::pair<double, int> toInt[]{
        {2147483647.9, kIntHighest},
        {2147483648.0, kIntHighest},
        {-2147483648.9, kIntLowest},
        {-2147483649.0, kIntLowest},
        {-0.9, 0},
        {1e300, kIntHighest},
        {-kInfinity, kIntLowest},
        {std::nan(""), 0},
        {37.5, 37},
    };
    for (const auto& [value, expected] : toInt)
        EXPECT_EQ(TruncatedTo<int>(value), expected) << value;

    // kHighest is 2^63 - 1, which a double cannot hold, so 2^63 is the first double beyond it;
    // -2^63 is kLowest itself.
    EXPECT_EQ(TruncatedTo<std::int64_t>(0x1p63), kHighest);
    EXPECT_EQ(TruncatedTo<std::int64_t>(-0x1p63), kLowest);
    EXPECT_EQ(TruncatedTo<unsigned>(-1.0), 0U);
    EXPECT_EQ(TruncatedTo<unsigned>(4294967295.5), 4294967295U);
    EXPECT_EQ(RoundedTo<int>(-2.5), -3) << "halves away from zero";
    EXPECT_EQ(ClampedTo<int>(std::int64_t{1} << 32), kIntHighest);
    EXPECT_EQ(ClampedTo<int>(std::uint64_t{3}), 3);
}

TEST(Numbers, ArithmeticStopsAtTheLimitOnTheSideItOverflows)
{
    EXPECT_EQ(SaturatingSum(kHighest, std::int64_t{1}), kHighest);
    EXPECT_EQ(SaturatingSum(kLowest, std::int64_t{-1}), kLowest);
    EXPECT_EQ(SaturatingSum(kHighest, kLowest), -1);
    // 0 - kIntLowest is 2^31, one more than kIntHighest, and -2 - kIntHighest is one less than
    // kIntLowest.
    EXPECT_EQ(SaturatingDifference(0, kIntLowest), kIntHighest);
    EXPECT_EQ(SaturatingDifference(-2, kIntHighest), kIntLowest);
    EXPECT_EQ(SaturatingDifference(2U, 3U), 0U);
    EXPECT_EQ(SaturatingProduct(kIntHighest, -2), kIntLowest);
    EXPECT_EQ(SaturatingProduct(kIntLowest, -1), kIntHighest);
}

} // namespace
} // namespace Framewell::Numbers
