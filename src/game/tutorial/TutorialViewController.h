#pragma once

namespace Vorlex {

/// The guided round that teaches the first words on a fixed board.
class TutorialViewController {
public:
    // TODO: build the round and push its screen.
    static void Open() { }
};

} // namespace Vorlex
