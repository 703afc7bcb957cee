#pragma once

namespace Vorlex {

/// The open invitations that the player has sent.
class InvitedListController {
public:
    // TODO: build the screen and push it.
    static void Open() { }
};

} // namespace Vorlex
