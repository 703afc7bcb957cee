#pragma once

namespace Vorlex {

/// Asks the player to rate the game.
class IncentivisedRateUsPopupController {
public:
    // TODO: show the popup when it is due, and tell whether it was.
    static bool TryShowRateUs() { return false; }
};

} // namespace Vorlex
