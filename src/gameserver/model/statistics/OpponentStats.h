#pragma once

#include "gameserver/model/users/VorlexUser.h"

namespace Vantorra {

/// The player's results against one opponent.
struct OpponentStats {
    std::shared_ptr<VorlexUser> opponent;
    int matchesPlayed = 0;
    int won = 0;
    int lost = 0;
    int draw = 0;
    int language = 0;
    int type = 0;

    TESSARO_FIELDS(opponent, matchesPlayed, won, lost, draw, language, type)
};

/// The results against every previous opponent in one board language and type of game.
struct OpponentStatsList : CachedResponse {
    List<OpponentStats> opponentStatistics;

    [[nodiscard]] static QString CacheIdentifierFor(int type, int language)
    {
        return QString("%1:%2").arg(type).arg(language);
    }
    [[nodiscard]] QString CacheIdentifier() const override
    {
        if (opponentStatistics.empty())
            return {};
        return CacheIdentifierFor(opponentStatistics[0].type, opponentStatistics[0].language);
    }

    TESSARO_RECORD(OpponentStatsList, CachedResponse, opponentStatistics)
};

} // namespace Vantorra
