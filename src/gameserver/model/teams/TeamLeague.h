#pragma once

#include "gameserver/model/teams/Team.h"

namespace Vantorra {

/// A week's table of one division. The cache keeps one league for each division.
struct TeamLeague : CachedResponse {
    int division = 0;
    int promoteLimit = 0;
    int demoteLimit = 0;
    TeamList teams;
    qint64 startDate = 0; ///< Milliseconds since 1970.
    quint64 duration = 0;

    [[nodiscard]] QString CacheIdentifier() const override { return QString::number(division); }

    TESSARO_RECORD(TeamLeague, CachedResponse, division, promoteLimit, demoteLimit, SingleOrArray(teams), startDate,
                   duration)
};

} // namespace Vantorra
