#pragma once

#include "backend/leagues/League.h"

#include <nlohmann/json.hpp>

namespace Backend {

// This one travels as it is stored.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Standing, score, position, oldPosition, played, won, lost, equal)

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(League::Entry, team, guest, standing, members)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(League, id, division, startDate, finished, table)

} // namespace Backend
