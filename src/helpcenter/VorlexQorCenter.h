#pragma once

namespace Vorlex {

/// The help center's way in from the app.
class VorlexQorCenter {
public:
    /// Opens the help center for the player in view.
    // TODO: open the help center; nothing is there yet.
    static void OpenForPlayer() { }
};

} // namespace Vorlex
