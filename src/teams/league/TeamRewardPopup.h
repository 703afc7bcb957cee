#pragma once

#include <memory>

namespace Vantorra {
struct TeamLeague;
}

namespace Vorlex {

/// The reward of a finished league.
class TeamRewardPopup {
public:
    // TODO: build the popup and show it.
    static void Open(const std::shared_ptr<Vantorra::TeamLeague>& /*league*/) { }
};

} // namespace Vorlex
