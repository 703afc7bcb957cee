#pragma once

#include "backend/core/Types.h"
#include "backend/shop/Money.h"

#include <vector>

namespace Backend {

struct PlayedRound;

/// The table of experience levels, which count from 1.
class Levels {
public:
    explicit Levels(const Json& table);

    /// The least experience that a player of this level has.
    [[nodiscard]] int ExperienceFor(int level) const;

    /// Credits a round's experience and ink and, when that brings the next level, the level's rewards.
    void Reward(World& world, UserId player, const PlayedRound& played) const;

private:
    struct Level {
        int maximumExperience = 0;
        std::vector<Money> rewards;
    };

    std::vector<Level> m_levels;
};

} // namespace Backend
