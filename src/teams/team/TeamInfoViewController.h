#pragma once

#include "gameserver/model/teams/Team.h"

namespace Vorlex {

/// Any team, in a popup, with a Join button when the player may join it.
class TeamInfoViewController {
public:
    // TODO: build the popup and show it.
    static void Open(const Vantorra::Team& /*team*/, bool /*showJoinButton*/) { }
};

} // namespace Vorlex
