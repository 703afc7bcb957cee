#pragma once

namespace Vorlex {

/// The player's own profile.
class ProfileController {
public:
    // TODO: build the screen and push it.
    static void Open() { }
};

} // namespace Vorlex
