#pragma once

namespace Vorlex {

/// The team's settings: editing, the tutorial pages and leaving.
class TeamSettingsController {
public:
    // TODO: build the screen and push it.
    static void Open() { }
};

} // namespace Vorlex
