#pragma once

#include "backend/core/Stored.h"
#include "backend/leagues/League.h"

#include <nlohmann/json.hpp>

namespace Backend {

/// Points, positions and counts are never below nothing.
inline void HoldStored(Standing& standing)
{
    for (int* count : {&standing.score, &standing.position, &standing.oldPosition, &standing.played, &standing.won,
                       &standing.lost, &standing.equal})
        *count = std::max(*count, 0);
}

// This one travels as it is stored.
VORLEX_STORED_RECORD(Standing, score, position, oldPosition, played, won, lost, equal)

VORLEX_STORED_RECORD(League::Entry, team, guest, standing, members)

/// The division is one of the season's: the prizes and the bets grow with it.
inline void HoldStored(League& league)
{
    league.division = std::clamp(league.division, 1, League::kTopDivision);
}

VORLEX_STORED_RECORD(League, id, division, startDate, finished, table)

} // namespace Backend
