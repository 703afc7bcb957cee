#pragma once

namespace Vorlex {

/// The player's friends on the social network.
class FacebookInvitesController {
public:
    // TODO: build the screen and push it.
    static void Open() { }
};

} // namespace Vorlex
