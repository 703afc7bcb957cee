#pragma once

// The achievements that a screen awards for something that it saw the player do.

namespace Vantorra {

/// Found words fast enough for the speed goal with this number.
struct SpeedSter {
    static void UpdateSpeedsterAchievement(int level);
};

/// Used every tile of a board.
struct SweetSixteen {
    static void UpdateNoLimitAchievement();
};

/// Found the best word of a board.
struct Ultimate {
    static void UpdateUltimateAchievement();
};

/// Challenged their followers on a social network.
struct Challenge {
    static void UpdateChallengeAchievement();
};

/// Invited a friend.
struct Friendly {
    static void UpdateFriendlyAchievement();
};

/// Opened the tutorial from the settings.
struct Noob {
    static void UpdateNoobAchievement();
};

} // namespace Vantorra
