#pragma once

#include "backend/core/Time.h"
#include "backend/games/Game.h"

#include <map>

namespace Backend {

/// How a team or a member is doing in a league. The members are named as they travel.
struct Standing {
    int score = 0;
    int position = 0; ///< From 1.
    int oldPosition = 0;
    int played = 0;
    int won = 0;
    int lost = 0;
    int equal = 0;

    void Count(Outcome outcome, int points);
};

/// One week of ten teams in one division. Sample teams take the places that no team with people needs; such a guest
/// may play in several leagues at once, and neither rises nor falls.
struct League {
    static constexpr std::size_t kTeams = 10;
    static constexpr int kPromoted = 3;
    static constexpr int kDemoted = 3;
    static constexpr int kTopDivision = 4;
    static constexpr Duration kLength = std::chrono::days(7);

    struct Entry {
        TeamId team = 0;
        bool guest = true;
        Standing standing;
        std::map<UserId, Standing> members;

        void Count(UserId member, Outcome outcome, int points);
        /// A blank one for a member who has not played.
        [[nodiscard]] Standing StandingOf(UserId member) const;
    };

    LeagueId id = 0;
    int division = 1;
    std::int64_t startDate = 0;
    bool finished = false;
    std::vector<Entry> table; ///< The leader first.

    /// Null for a team that does not play here.
    [[nodiscard]] Entry* Find(TeamId team);

    /// Sorts the table by score and numbers it. Of equal scores, the one that was ahead stays ahead.
    void Rank();

    /// The division in which the team of this final position plays next.
    [[nodiscard]] int NextDivision(int position) const;
    /// The coins that the team of this final position shares out.
    [[nodiscard]] int Prize(int position) const;
};

} // namespace Backend
