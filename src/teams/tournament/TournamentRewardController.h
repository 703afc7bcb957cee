#pragma once

namespace Vorlex {

/// The reward of a finished tournament.
class TournamentRewardController {
public:
    // TODO: build the screen and push it.
    static void Open() { }
};

} // namespace Vorlex
