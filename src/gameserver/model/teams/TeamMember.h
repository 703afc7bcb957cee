#pragma once

#include "connector/commerce/CommerceProduct.h"
#include "gameserver/model/statistics/UserStatistic.h"
#include "gameserver/model/users/VorlexUser.h"

namespace Vantorra {

/// The standing of a team or of a member in a league.
struct LeagueStats {
    int score = 0;
    int position = 0; ///< From 1.
    int oldPosition = 0;
    int played = 0;
    int won = 0;
    int lost = 0;
    int equal = 0;

    TESSARO_FIELDS(score, position, oldPosition, played, won, lost, equal)
};

/// A player in a team.
struct TeamMember {
    std::shared_ptr<VorlexUser> user;
    UserStatistic memberStatistics = AverageProfile();
    LeagueStats stats;
    std::optional<TessaroConnector::CommercePrice> reward; ///< For a finished league.
    bool claimed = false;

    /// How a member plays of whom the server says nothing.
    [[nodiscard]] static UserStatistic AverageProfile()
    {
        UserStatistic profile;
        profile.speed = profile.accuracy = profile.creativity = 0.5;
        return profile;
    }

    [[nodiscard]] bool Is(qint64 userId) const { return user && user->userId == userId; }

    TESSARO_FIELDS(user, memberStatistics, stats, reward, claimed)
};

} // namespace Vantorra
