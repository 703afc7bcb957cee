#pragma once

#include "connector/messages/CachedResponse.h"

namespace Vantorra {

/// A player's rankings in one board language and type of game.
struct Ranking {
    int applicationId = 0;
    int friendRanking = 0;
    int language = 0;
    int randomOpponentRanking = 0;
    int ranking = 0;
    int type = 0;
    qint64 userId = 0;

    TESSARO_FIELDS(applicationId, friendRanking, language, randomOpponentRanking, ranking, type, userId)
};

/// One row of the global top list.
struct RankUser {
    int avatarId = 0;
    TessaroConnector::OptionalText avatarIdAsString;
    TessaroConnector::OptionalText userName;
    Ranking ranking;
    TessaroConnector::OptionalText facebookid;
    TessaroConnector::OptionalText facebookName;
    bool useFacebookImage = false;

    TESSARO_FIELDS(avatarId, avatarIdAsString, userName, ranking, facebookid, facebookName, useFacebookImage)
};

/// The global top list, best first.
struct RankingWrapper : TessaroConnector::CachedResponse {
    static constexpr char kCacheIdentifier[] = "globalRankingOfUsers";

    TessaroConnector::List<RankUser> rankingWrapper;

    [[nodiscard]] QString CacheIdentifier() const override { return kCacheIdentifier; }

    TESSARO_RECORD(RankingWrapper, CachedResponse, rankingWrapper)
};

} // namespace Vantorra
