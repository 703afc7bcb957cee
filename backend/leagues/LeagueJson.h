#pragma once

#include "backend/core/Stored.h"
#include "backend/leagues/League.h"

#include <nlohmann/json.hpp>

namespace Backend {

// This one travels as it is stored.
inline constexpr std::array<std::pair<const char*, int Standing::*>, 7> kStandingMembers{
    {{"score", &Standing::score},
     {"position", &Standing::position},
     {"oldPosition", &Standing::oldPosition},
     {"played", &Standing::played},
     {"won", &Standing::won},
     {"lost", &Standing::lost},
     {"equal", &Standing::equal}}};

inline void to_json(Json& json, const Standing& standing)
{
    json = Json::object();
    for (const auto& [key, member] : kStandingMembers)
        json[key] = standing.*member;
}

/// Points, positions and counts are never below nothing.
inline void from_json(const Json& json, Standing& standing)
{
    for (const auto& [key, member] : kStandingMembers)
        standing.*member = Stored::Whole<int>(json.at(key), 0);
}

VORLEX_STORED_RECORD(League::Entry, team, guest, standing, members)
VORLEX_STORED_RECORD(League, id, division, startDate, finished, table)

} // namespace Backend
