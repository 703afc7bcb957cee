#pragma once

#include "connector/messages/Response.h"

namespace TessaroConnector {

class TessaroCache;

/// An answer that the response cache keeps. Its status is never null: without one it is empty, and counts as fresh.
struct CachedResponse : Response {
    OptionalText cacheKey;
    OptionalText cacheTimestamp;

    CachedResponse();

    /// Names the entry among those of its class; a number is written in decimal.
    [[nodiscard]] virtual QString CacheIdentifier() const = 0;

    /// Runs just before a fresh answer is stored, so that it can cache its parts.
    virtual void ExtraCache(TessaroCache& /*cache*/) { }

    /// The server found the cached entry unchanged and sent no data.
    [[nodiscard]] bool IsCacheOk() const;
    [[nodiscard]] bool IsFresh() const;

    void ListFields(FieldList& tessaroFields) override;
};

} // namespace TessaroConnector
