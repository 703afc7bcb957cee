#pragma once

namespace Vorlex {

/// The summary of the current team game.
class TeamGameSummaryController {
public:
    // TODO: build the screen and push it.
    static void Open() { }
};

} // namespace Vorlex
