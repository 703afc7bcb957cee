#pragma once

#include "backend/core/Types.h"

#include <string>
#include <vector>

namespace Backend {

/// The table of achievements. The app applies their rules and reports; the backend only remembers.
class Achievements {
public:
    explicit Achievements(const Json& table);

    /// Every level of every kind, with the player's progress on it.
    [[nodiscard]] Json ListView(World& world, UserId player) const;

    /// Notes progress, which never goes back, and returns the level. Throws `ApiError` for an unknown id.
    Json Report(World& world, UserId player, std::int64_t id, std::int64_t steps, bool completed) const;

private:
    struct Level {
        std::int64_t id = 0;
        std::string kind;
        int number = 0;
        std::int64_t steps = 0;
        int points = 0;
    };

    [[nodiscard]] static Json View(const Level& level, UserId player, std::int64_t stepsDone);

    std::vector<Level> m_levels;
};

} // namespace Backend
