#pragma once

#include "connector/json/JsonObject.h"
#include "connector/messages/CachedResponse.h"

namespace TessaroConnector {

/// Stores a list as a small object, such as the ids of its members, and rebuilds it from the other cache entries.
class CacheSerializer {
public:
    virtual ~CacheSerializer() = default;

    /// The answer is of exactly the class that the serializer was registered for.
    [[nodiscard]] virtual JsonObject Serialize(const CachedResponse& answer, TessaroCache& cache) = 0;

    /// A `JsonError` from here makes the entry count as unreadable.
    [[nodiscard]] virtual std::shared_ptr<CachedResponse> DeSerialize(const JsonObject& stored,
                                                                      TessaroCache& cache) = 0;
};

} // namespace TessaroConnector
