#pragma once

namespace Vorlex {

/// Decides when to ask for the permission that lets a phone call pause a round.
class GamePausePermissionManager {
public:
    /// Opens the popup when it is due, and tells whether it did. Unless the app was just suspended, a later or cancel
    /// answer holds it back for seven days.
    static bool TryShowGamePausePopup(bool afterAppIsSuspended);

    /// Whether the player qualifies: not refused for good, not granted yet, at level 3 or more, and enough rounds.
    [[nodiscard]] static bool ShouldShowPopup();

    static void ShowPopupLaterClicked();
    static void ShowPopup();
};

} // namespace Vorlex
