#pragma once

namespace Vorlex {

/// The list of the player's friends to invite into the team: those of the game, or those of the social network.
class TeamInviteFriendsController {
public:
    // TODO: build the list and push it.
    static void Open(bool /*inviteVorlexFriends*/) { }
};

} // namespace Vorlex
