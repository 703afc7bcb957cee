#pragma once

namespace Vantorra {

/// A player in a team.
struct TeamMember {
    // TODO: the whole record, with a UserStatistic here.
    struct {
        double speed = 0.5;
        double accuracy = 0.5;
        double creativity = 0.5;
    } memberStatistics;
};

} // namespace Vantorra
