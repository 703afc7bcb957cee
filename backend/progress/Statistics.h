#pragma once

#include "backend/games/Game.h"
#include "backend/progress/Statistic.h"

#include <optional>

/// The stored statistics, rankings and results between opponents.
namespace Backend::Statistics {

/// A player's results against one opponent.
struct Rivalry {
    UserId opponent = 0;
    std::int64_t won = 0;
    std::int64_t lost = 0;
    std::int64_t draw = 0;
};

/// A blank one for a language that the user has not played.
[[nodiscard]] Statistic Of(World& world, UserId user, int language);
[[nodiscard]] std::vector<Statistic> AllOf(World& world, UserId user);
/// Without a language, in the one that the user has played most.
[[nodiscard]] int RankingOf(World& world, UserId user, std::optional<int> language);
/// The best ranked of those who have finished a game, the first first.
[[nodiscard]] std::vector<UserId> Leaders(World& world, int language, int count);
/// The most frequent opponent first.
[[nodiscard]] std::vector<Rivalry> RivalriesOf(World& world, UserId user, int language);

[[nodiscard]] Json View(const Statistic& statistic);

void Save(World& world, const Statistic& statistic);
void RecordRound(World& world, UserId user, int language, const PlayedRound& played);
/// Counts a game that has just finished, for both players.
void RecordGame(World& world, const Game& game);

} // namespace Backend::Statistics
