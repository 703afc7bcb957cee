#pragma once

namespace Vorlex {

/// Asks for the permission that lets a phone call pause a round.
class GamePausePermissionManager {
public:
    // TODO: show the popup when it is due, and tell whether it was.
    static bool TryShowGamePausePopup(bool /*force*/) { return false; }
};

} // namespace Vorlex
