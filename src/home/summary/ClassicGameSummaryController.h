#pragma once

#include <memory>

namespace Vantorra {
struct Game;
}

namespace Vorlex {

/// The summary of a game.
class ClassicGameSummaryController {
public:
    // TODO: build the screen and push it.
    static void Open(const std::shared_ptr<Vantorra::Game>& /*game*/) { }
};

} // namespace Vorlex
