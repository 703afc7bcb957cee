#pragma once

namespace Vorlex {

/// The team game lobby: three offered opponents and the bets.
class ChooseOpponentController {
public:
    // TODO: build the lobby and show it.
    static void Open() { }
};

} // namespace Vorlex
