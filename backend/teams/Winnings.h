#pragma once

#include <algorithm>

namespace Backend {

/// How the chips of a won bet are split. The app works out the same, and shows it before it has asked.
struct Winnings {
    int player = 0;
    int team = 0; ///< League points.

    [[nodiscard]] static Winnings Of(int bet, double odds)
    {
        const int total = static_cast<int>(bet * odds);
        return {.player = std::max(bet, total / 2), .team = std::min(total - bet, total / 2)};
    }
};

/// What a win against an opponent of this skill (0 to 1) pays: from 1.4 to 3, in tenths.
[[nodiscard]] inline double OddsAgainst(double skill)
{
    constexpr int kLowestTenths = 14;
    constexpr int kHighestTenths = 30;
    return (kLowestTenths + static_cast<int>(skill * (kHighestTenths - kLowestTenths))) / 10.0;
}

} // namespace Backend
