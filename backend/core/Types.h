#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>

namespace Backend {

using Json = nlohmann::json;
using UserId = std::int64_t;
using GameId = std::int64_t;
using TeamId = std::int64_t;
using LeagueId = std::int64_t;
using TournamentId = std::int64_t;

/// The number by which the wire knows this game among the maker's applications.
inline constexpr int kApplicationId = 1;

class Router;
struct World;

} // namespace Backend
