#pragma once

namespace Vorlex {

/// The player's friends in the game.
class VorlexFriendsController {
public:
    // TODO: build the screen and push it.
    static void Open() { }
};

} // namespace Vorlex
