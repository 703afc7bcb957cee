#pragma once

#include "connector/cache/CacheSerializer.h"

namespace Vantorra {

/// Stores a league as the identifiers of its teams, and each team as a cache entry of its own.
class TeamLeagueListCacheSerializer : public TessaroConnector::CacheSerializer {
public:
    [[nodiscard]] TessaroConnector::JsonObject Serialize(const TessaroConnector::CachedResponse& answer,
                                                         TessaroConnector::TessaroCache& cache) override;

    /// Leaves out the teams that are no longer cached.
    [[nodiscard]] std::shared_ptr<TessaroConnector::CachedResponse>
    DeSerialize(const TessaroConnector::JsonObject& stored, TessaroConnector::TessaroCache& cache) override;
};

} // namespace Vantorra
