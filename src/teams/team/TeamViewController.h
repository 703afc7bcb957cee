#pragma once

namespace Vorlex {

/// The hub of the player's team.
class TeamViewController {
public:
    // TODO: build the screen and push it.
    static void Open() { }
};

} // namespace Vorlex
