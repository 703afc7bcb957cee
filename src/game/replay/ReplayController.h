#pragma once

#include "gameserver/model/games/GameRound.h"

namespace Vorlex {

/// Plays a round back.
class ReplayController {
public:
    // TODO: build the screen.
    static void Open(const std::shared_ptr<Vantorra::GameRound>& /*gameRound*/) { }
};

} // namespace Vorlex
