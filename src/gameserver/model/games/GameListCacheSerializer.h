#pragma once

#include "connector/cache/CacheSerializer.h"

namespace Vantorra {

/// Stores a game list as the ids of its games, so that every list shares the one cached object of each game.
class GameListCacheSerializer : public TessaroConnector::CacheSerializer {
public:
    [[nodiscard]] TessaroConnector::JsonObject Serialize(const TessaroConnector::CachedResponse& answer,
                                                         TessaroConnector::TessaroCache& cache) override;

    /// Skips the games that are no longer cached.
    [[nodiscard]] std::shared_ptr<TessaroConnector::CachedResponse>
    DeSerialize(const TessaroConnector::JsonObject& stored, TessaroConnector::TessaroCache& cache) override;
};

} // namespace Vantorra
