/*
 * Holds the logged-in player's own record: the connector's session user extended with game
 * statistics, progress, team and blocked users. It is cached under one fixed name.
 */
#pragma once

#include "connector/users/SessionUser.h"
#include "gameserver/model/teams/TeamDetails.h"
#include "gameserver/model/users/UserProgress.h"

namespace Vantorra {

/// The logged-in player.
struct VorlexSessionUser : TessaroConnector::SessionUser {
    // The key does not depend on the user id, so a reader can ask for the player before knowing
    // who is logged in.
    static constexpr char kCacheIdentifier[] = "player";

    int ranking = 0;
    int matchesPlayed = 0;
    int mostWords = 0;
    int bestRound = 0;
    int bestGame = 0;
    std::optional<UserProgress> userProgress; ///< Always there on the player that the account API holds.
    qint64 tournamentId = 0;
    std::optional<TeamDetails> teamDetails;
    List<qint64> blockedUsers;

    [[nodiscard]] QString CacheIdentifier() const override { return kCacheIdentifier; }

    TESSARO_RECORD(VorlexSessionUser, SessionUser, ranking, matchesPlayed, mostWords, bestRound, bestGame, userProgress,
                   tournamentId, teamDetails, SingleOrArray(blockedUsers))
};

} // namespace Vantorra
