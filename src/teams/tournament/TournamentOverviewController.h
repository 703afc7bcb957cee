#pragma once

namespace Vorlex {

/// The overview of the tournament.
class TournamentOverviewController {
public:
    // TODO: build the screen and push it.
    static void Open() { }

    /// Set before opening, for a player who has yet to enter.
    static inline bool isWelcomeView = false;
};

} // namespace Vorlex
