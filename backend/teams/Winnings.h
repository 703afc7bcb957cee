#pragma once

#include "backend/core/Stored.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace Backend {

/// How the chips of a won bet are split. The app works out the same, and shows it before it has asked.
struct Winnings {
    int player = 0;
    int team = 0; ///< League points.

    /// The total stops at the limit of a count of chips, as it does in the app.
    [[nodiscard]] static Winnings Of(int bet, double odds)
    {
        const int total = Stored::TruncatedTo<int>(bet * odds);
        const int half = total / 2;
        if (half < bet)
            return {.player = bet,
                    .team = static_cast<int>(std::max<std::int64_t>(std::int64_t{total} - bet, INT_MIN))};
        return {.player = half, .team = half};
    }
};

/// What `OddsAgainst` gives, from the weakest opponent to the strongest.
inline constexpr double kLowestOdds = 1.4;
inline constexpr double kHighestOdds = 3;

/// What a win against an opponent of this skill (0 to 1) pays: from 1.4 to 3, in tenths.
[[nodiscard]] inline double OddsAgainst(double skill)
{
    constexpr int kLowestTenths = 14;
    constexpr int kHighestTenths = 30;
    return (kLowestTenths + static_cast<int>(skill * (kHighestTenths - kLowestTenths))) / 10.0;
}

} // namespace Backend
