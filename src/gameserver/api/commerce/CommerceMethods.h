#pragma once

namespace Vantorra {

/// The shop's catalogue and the player's wallets.
class CommerceMethods {
public:
    // TODO: read these from the wallets and the inventory. They are those of a player who owns nothing.
    [[nodiscard]] static double GetInkMultiplier() { return 1; }
    [[nodiscard]] static int GetMaximumInkLevel() { return 200; }
    [[nodiscard]] static int GetCurrentInkAmount() { return 0; }
};

} // namespace Vantorra
