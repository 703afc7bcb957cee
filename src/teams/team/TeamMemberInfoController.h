#pragma once

#include "gameserver/model/teams/TeamMember.h"

namespace Vorlex {

/// A team member's card, with the captain's actions.
class TeamMemberInfoController {
public:
    // TODO: build the popup and show it.
    static void Open(const Vantorra::TeamMember& /*member*/, bool /*hideCaptainActions*/) { }
};

} // namespace Vorlex
