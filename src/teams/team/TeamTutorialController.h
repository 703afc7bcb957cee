#pragma once

namespace Vorlex {

/// The introduction to team play.
class TeamTutorialController {
public:
    // TODO: build the screen and push it.
    static void Open() { }
};

} // namespace Vorlex
