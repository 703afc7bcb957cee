#pragma once

// TODO: award these achievements.

namespace Vantorra {

/// Found words fast enough for the speed goal with this number.
struct SpeedSter {
    static void UpdateSpeedsterAchievement(int /*level*/) { }
};

/// Used every tile of a board.
struct SweetSixteen {
    static void UpdateNoLimitAchievement() { }
};

} // namespace Vantorra
