#pragma once

#include "backend/core/Types.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Backend {

/// Up to six players who collect league points together.
struct Team {
    static constexpr std::size_t kMaxMembers = 6;
    static constexpr LeagueId kNoLeague = -1;

    TeamId id = 0;
    std::string name;
    std::string description;
    int icon = 0;
    int language = 0;
    bool open = true; ///< Otherwise it takes an invitation to join.
    UserId captain = 0;
    std::vector<UserId> members; ///< In the order in which they joined.
    int division = 1;
    LeagueId league = kNoLeague;

    [[nodiscard]] bool Has(UserId player) const { return std::ranges::count(members, player) > 0; }
    [[nodiscard]] bool IsFull() const { return members.size() >= kMaxMembers; }
};

} // namespace Backend
