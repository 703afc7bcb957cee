#pragma once

#include "gameserver/model/ConnectorTypes.h"

namespace Vantorra {

/// The experience that a player has collected, and the level that it has led to.
struct UserProgress {
    int userExperience = 0;
    int userExperienceLevel = 0;

    [[nodiscard]] bool operator==(const UserProgress&) const = default;

    TESSARO_FIELDS(userExperience, userExperienceLevel)
};

} // namespace Vantorra
