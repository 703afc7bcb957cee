#pragma once

namespace Vorlex {

/// The player's previous opponents.
class PreviousOpponentsController {
public:
    // TODO: build the screen and push it.
    static void Open() { }
};

} // namespace Vorlex
