#pragma once

namespace Vorlex {

/// The tournament's weekly top list.
class TournamentTopListController {
public:
    // TODO: build the screen and push it.
    static void Open() { }
};

} // namespace Vorlex
