#pragma once

namespace Vorlex {

/// The player's results against each opponent in one board language.
class GameStatisticsController {
public:
    // TODO: build the screen and push it.
    static void Open(int /*language*/) { }
};

} // namespace Vorlex
