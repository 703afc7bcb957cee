#pragma once

#include "gameserver/model/games/Game.h"
#include "gameserver/model/statistics/UserStatistic.h"

namespace Vantorra {

/// A bet of chips against three rounds from the server's pool. The player is always player 1. The cache keeps one.
struct TeamGame : Game {
    static constexpr char kCacheIdentifier[] = "teamgame";

    std::optional<UserStatistic> statistics; ///< How the opponent plays.
    OptionalText teamPoolId;
    int betAmount = 0;
    double odds = 0; ///< A win pays the bet times this.

    [[nodiscard]] QString CacheIdentifier() const override { return kCacheIdentifier; }

    TESSARO_RECORD(TeamGame, Game, statistics, teamPoolId, betAmount, odds)
};

} // namespace Vantorra
