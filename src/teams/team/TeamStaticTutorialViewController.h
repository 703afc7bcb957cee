#pragma once

namespace Vorlex {

/// The pages that explain team play, opened from the team settings.
class TeamStaticTutorialViewController {
public:
    // TODO: build the tutorial pages and push them.
    static void Open() { }
};

} // namespace Vorlex
