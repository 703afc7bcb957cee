#pragma once

namespace Vorlex {

/// The notice of a team's new division after a league week.
class TeamPromoteDemotePopup {
public:
    // TODO: build the popup and show it once per change of division.
    static void Open() { }
};

} // namespace Vorlex
