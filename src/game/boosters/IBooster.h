#pragma once

namespace Vorlex {

class Board;
class GameController;

/// Changes the next round before it starts.
class IBooster {
public:
    virtual ~IBooster() = default;

    /// Once the round's length is set, before the clock shows it.
    virtual void UpdateWithGameController(GameController&) { }

    /// Once the board is made, before its tiles show.
    virtual void UpdateWithBoard(Board&) { }
};

} // namespace Vorlex
