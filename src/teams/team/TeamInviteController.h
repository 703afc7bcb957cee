#pragma once

namespace Vorlex {

/// The list of friends whom the player can invite into the team.
class TeamInviteController {
public:
    // TODO: build the invitation list and push it.
    static void Open() { }
};

} // namespace Vorlex
