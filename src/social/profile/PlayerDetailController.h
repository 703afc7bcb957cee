#pragma once

#include "gameserver/model/users/VorlexUser.h"

namespace Vorlex {

/// Another player's profile.
class PlayerDetailController {
public:
    // TODO: build the screen.
    static void Open(const std::shared_ptr<Vantorra::VorlexUser>& /*user*/) { }
};

} // namespace Vorlex
